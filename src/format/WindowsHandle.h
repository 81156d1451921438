#pragma once
// The owner of a Windows file handle, which the core's Windows reads and
// writes share: closed when it goes, or earlier where the closing's result
// counts (a written file's last data reach the disk as it closes).
#include <windows.h>

namespace zhelvin {

class WindowsHandle {
 public:
  explicit WindowsHandle(HANDLE handle) : handle_(handle) {}
  ~WindowsHandle() { Close(); }
  WindowsHandle(const WindowsHandle&) = delete;
  WindowsHandle& operator=(const WindowsHandle&) = delete;

  bool Opened() const { return handle_ != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return handle_; }
  // Whether the handle closed well; true when there was none.
  bool Close() {
    const bool closed = !Opened() || CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
    return closed;
  }

 private:
  HANDLE handle_;
};

}  // namespace zhelvin
