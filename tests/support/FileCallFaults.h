#pragma once
// Each step of the safe write made to fail on its own, as a failing or pulled
// disk fails it: creating the temporary file, a write (the first or a later
// one), the file's sync, the mode carried over, the closing, the renaming and
// the folder's sync. A test program linked with the target
// zhelvin_file_call_faults has the core's calls of open, write, fsync,
// fchmod, close and rename pass through here (the linker's --wrap); they go
// on to the system's own unless a FileCallFaults is alive.
#include <cerrno>
#include <cstddef>
#include <filesystem>
#include <optional>

namespace zhelvin::test {

enum class FileStep { CreateTemporary, FirstWrite, LaterWrite, FileSync, Mode, Close, Rename, FolderSync };

// What the file holds after the step failed.
enum class StepOutcome {
  Unchanged,    // the old bytes, the write failed
  Written,      // the new bytes: the write went on without the step
  Unconfirmed,  // the new bytes, but the disk did not confirm them
};

struct FileStepCase {
  FileStep step;
  const char* name;
  int error;  // the errno the step fails with
  StepOutcome outcome;
};

inline constexpr FileStepCase FileSteps[] = {
    {FileStep::CreateTemporary, "creating the temporary file", ENOSPC, StepOutcome::Unchanged},
    {FileStep::FirstWrite, "the first write", EIO, StepOutcome::Unchanged},
    {FileStep::LaterWrite, "a later write", ENOSPC, StepOutcome::Unchanged},
    {FileStep::FileSync, "the file's sync", EIO, StepOutcome::Unchanged},
    {FileStep::Mode, "the mode, ENOSYS", ENOSYS, StepOutcome::Written},
    {FileStep::Mode, "the mode, EPERM", EPERM, StepOutcome::Written},
    {FileStep::Mode, "the mode, EOPNOTSUPP", EOPNOTSUPP, StepOutcome::Written},
    {FileStep::Close, "the closing", EIO, StepOutcome::Unchanged},
    {FileStep::Rename, "the renaming", EIO, StepOutcome::Unchanged},
    {FileStep::FolderSync, "the folder's sync", EIO, StepOutcome::Unconfirmed},
};

// While it lives, the calls on files in the folder, and on the folder itself,
// are watched: each write writes at most WritePiece bytes (so that a file
// takes several), the folder's syncs are counted, and the step given, when
// one is, fails the first time it is reached.
class FileCallFaults {
 public:
  static constexpr std::size_t WritePiece = 256;

  FileCallFaults(const std::filesystem::path& folder, std::optional<FileStepCase> failing);
  ~FileCallFaults();
  FileCallFaults(const FileCallFaults&) = delete;
  FileCallFaults& operator=(const FileCallFaults&) = delete;

  // The failing step was reached, and failed.
  bool Reached() const;
  // How often the folder was synced.
  int FolderSyncs() const;
};

}  // namespace zhelvin::test
