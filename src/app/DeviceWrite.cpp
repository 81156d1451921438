// Writing the configuration onto the panel's disk ("В устройство..."): the
// question when the panel is armed, what the write would change on it, the
// copy of what it replaces kept in the history of writes, then config.ini and
// the clock file. Nothing on the disk changes before the copy is kept, and
// nothing on the disk is followed: it is a stranger's.
#include <QDir>
#include <QFile>
#include <QStringList>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "app/MainWindow.h"
#include "app/SettingIndex.h"
#include "dialogs/FormCompare.h"
#include "dialogs/FormError.h"
#include "dialogs/FormLogicalDisks.h"
#include "dialogs/FormOk.h"
#include "dialogs/ModalRunner.h"
#include "format/ConfigDiff.h"
#include "model/Cp1251.h"
#include "platform/FileSystem.h"
#include "platform/Win1251.h"
#include "validation/CheckAll.h"

namespace zhelvin {

using namespace literals;
using platform::FromWin1251;

namespace {

// The path's bytes are taken as a file name in the system's own encoding, so decodeName, not a
// Windows-1251 conversion, makes the QString from them.
QString FolderName(const std::filesystem::path& folder) {
  return QDir::toNativeSeparators(QFile::decodeName(QByteArray::fromStdString(folder.string())));
}

// Why a write into the history failed, in the window's words for the usual
// reasons, in the system's own for any other.
struct ErrorReason {
  // An errno value, matched exactly.
  int error;
  std::string_view text;
};
// Searched from the top, the first match winning. Two codes may share one wording, as ENOTDIR and
// EEXIST do.
constexpr ErrorReason ErrorReasons[] = {
    {ENOSPC, "на диске нет свободного места"_w},
#ifdef EDQUOT  // Windows' C library knows no disk quota
    {EDQUOT, "исчерпана дисковая квота пользователя"_w},
#endif
    {EACCES, "нет разрешения на запись"_w},
    {EPERM, "запись запрещена"_w},
    {EROFS, "диск доступен только для чтения"_w},
    {ENOTDIR, "на месте папки находится файл"_w},
    {EEXIST, "на месте папки находится файл"_w},
    {EFBIG, "превышен допустимый размер файла"_w},
    {EIO, "ошибка ввода-вывода"_w},
    {ENAMETOOLONG, "слишком длинное имя файла"_w},
};

// The result is Windows-1251 on both paths, because the caller joins it to _w literals inside one
// message. ENOSPC gives the table's words about free space; a code not in the table gives the
// system's text.
std::string Reason(int error) {
  for (const ErrorReason& reason : ErrorReasons)
    if (reason.error == error) return std::string(reason.text);
  // strerror answers in the locale's encoding, so its text passes through QString before it
  // becomes Windows-1251.
  return platform::ToWin1251(QString::fromLocal8Bit(std::strerror(error)));
}

}  // namespace

// UnLoad_All comes first because the check, the comparison and the write all use MainConfig(). A
// configuration that fails Check_All ends the command before a disk is asked for.
void TForm2::B_SaveToDeviceClick() {
  UnLoad_All();
  if (!Check_All(MainConfig(), Rules())) return;
  if (runner_->ShowModal(*FormLogicalDisks) != ModalOk) return;
  const QString disk = FormLogicalDisks->SelectedDiskLetter();
  if (disk.isEmpty()) return;
  // Declared outside the loop so that a yes about the armed panel holds for later passes. Each
  // pass reads the disk anew and compares again.
  bool armedConfirmed = false;
  while (WriteOntoDisk(disk, armedConfirmed)) ShowDiskChanged();
}

// Returns true in one case only: the disk changed after it was read, and the caller must start
// again. Success, a refusal by the user and every reported error all return false, so false does
// not mean that the write failed.
bool TForm2::WriteOntoDisk(const QString& disk, bool& armedConfirmed) {
  // This one reading serves both the comparison shown to the user and WriteToDevice, which is how
  // a change made in between can be noticed. Reading again before the write would lose that link.
  const PanelDisk old = ReadPanelDisk(platform::NativePath(disk));
  if (!old.notRegular.empty()) {
    ShowNotRegularOnDisk(old.notRegular);
    return false;
  }
  // A disk that is found locked only on a second pass still brings up the question then, as the
  // flag is set by a yes and not by the first pass.
  if (old.locked && !armedConfirmed) {
    if (!ConfirmArmedPanel()) return false;
    armedConfirmed = true;
  }
  // Unreadable is kept apart from absent: with no old configuration Config() gives null, the
  // comparison is skipped and the write goes on.
  if (old.configUnreadable) {
    FormErrorMessage->SetMessages("Файл config.ini на диске прибора не прочитан - запись в прибор не выполнена"_w,
                                  "Прежняя конфигурация сохраняется в истории записей перед записью. "
                                  "Проверьте файл config.ini на диске прибора"_w,
                                  false, true);
    runner_->ShowModal(*FormErrorMessage);
    return false;
  }
  // Stays false when there is no old configuration to compare with, so the closing message speaks
  // of unchanged settings only after a real comparison. Equal configurations skip the dialog, but
  // the write still runs.
  bool unchanged = false;
  if (const std::string* oldConfig = old.Config()) {
    std::vector<ConfigDifference> differences = CompareWithText(*oldConfig, MainConfig());
    unchanged = differences.empty();
    if (!unchanged) {
      const std::string heading =
          std::string("Запись изменит в приборе параметры, перечисленные ниже (всего изменений: "_w) +
          std::to_string(differences.size()) + ")";
      NameInWindowTerms(differences, WindowSettings(*this));
      FormCompare->SetDifferences(differences, heading, "В приборе сейчас"_w, "Будет записано"_w, true);
      // The answer decides here: anything but ModalOk leaves before WriteToDevice is called.
      if (runner_->ShowModal(*FormCompare) != ModalOk) return false;
    }
  }
  const QString historyRoot = platform::WriteHistoryFolder();
  const DeviceWrite written =
      document_.WriteToDevice(platform::NativePath(disk), old, platform::NativePath(historyRoot), std::time(nullptr));
  // Only Written leaves the switch by break; every other status returns, so the code below it may
  // count on config.ini being written.
  switch (written.status) {
    case DeviceWrite::Status::Written:
      break;
    case DeviceWrite::Status::DiskChanged:
      return true;
    case DeviceWrite::Status::NotRegularOnDisk:
      ShowNotRegularOnDisk(written.notRegular);
      return false;
    case DeviceWrite::Status::HistoryNotKept:
      FormErrorMessage->SetMessages(
          std::string("Прежняя конфигурация прибора не сохранена в истории записей ("_w) +
              Reason(written.historyError) + std::string(") - запись в прибор не выполнена"_w),
          std::string("Проверьте отсутствие запрета записи и наличие свободного места в папке истории записей:\n"_w) +
              platform::ToWin1251(QDir::toNativeSeparators(historyRoot)),
          false, true);
      runner_->ShowModal(*FormErrorMessage);
      return false;
    case DeviceWrite::Status::ConfigNotWritten:
      ShowWriteError(written.replacing);
      return false;
    case DeviceWrite::Status::Unconfirmed: {
      std::string recommendation(
          "Проверьте диск и файл config.ini на нем, прежде чем передавать конфигурацию прибору; "
          "файл часов clock.txt не записан"_w);
      // The text so far has no full stop, so the added sentence brings its own. Without a history
      // entry there is no folder to name.
      if (written.entry)
        recommendation += std::string(". Прежняя конфигурация прибора сохранена в истории записей:\n"_w) +
                          platform::ToWin1251(FolderName(*written.entry));
      ShowUnconfirmedWrite("Конфигурация записана в устройство, но диск не подтвердил запись"_w, recommendation);
      // Not true, although the outcome is uncertain: a retry is only for a disk that changed
      // before the write.
      return false;
    }
  }
  // The panel sets its clock from the clock file's time: without it the
  // panel keeps a wrong clock, which the installer must know.
  if (written.clockWritten)
    FormOkMessage->SetMessages("Операция выполнена"_w, "Файлы успешно записаны в устройство"_w, false);
  else
    FormOkMessage->SetMessages("Конфигурация записана в устройство"_w,
                               "Файл часов clock.txt не записан - часы прибора не будут установлены"_w, false);
  // Unchanged with an entry gives three lines: the settings note, the history caption and the
  // folder. Unchanged without one gives a single line, and changed without one gives none.
  QStringList detail;
  if (unchanged)
    detail << FromWin1251(written.entry ? "Параметры прибора не изменились"_w
                                        : "Параметры прибора не изменились: в историю записей ничего не добавлено"_w);
  if (written.entry)
    detail << FromWin1251("Прежняя конфигурация прибора сохранена в истории записей:"_w) << FolderName(*written.entry);
  // Set even when empty, because ConfirmArmedPanel puts its question into the detail of this same
  // dialog.
  FormOkMessage->SetDetail(detail.join(QLatin1Char('\n')));
  runner_->ShowModal(*FormOkMessage);
  return false;
}

// Exactly one name takes the singular wording; several are joined with commas, so a and b are
// listed as "a, b" after the plural.
void TForm2::ShowNotRegularOnDisk(const std::vector<std::string_view>& names) {
  std::string listed;
  for (const std::string_view name : names) listed += (listed.empty() ? "" : ", ") + std::string(name);
  FormErrorMessage->SetMessages(
      names.size() == 1
          ? std::string("Файл "_w) + listed +
                std::string(" на диске прибора не является обычным файлом - запись в прибор не выполнена"_w)
          : std::string("Файлы "_w) + listed +
                std::string(" на диске прибора не являются обычными файлами - запись в прибор не выполнена"_w),
      "Ссылки, папки и устройства на диске прибора не открываются и не перезаписываются. "
      "Проверьте диск прибора"_w,
      false, true);
  runner_->ShowModal(*FormErrorMessage);
}

// The dialog's result is ignored: however it is closed, the caller's loop makes the next pass.
void TForm2::ShowDiskChanged() {
  FormErrorMessage->SetMessages("Файлы на диске прибора изменились после сравнения - запись в прибор не выполнена"_w,
                                "Сравните конфигурацию с той, что на диске прибора сейчас"_w, false, true);
  runner_->ShowModal(*FormErrorMessage);
}

bool TForm2::ConfirmArmedPanel() {
  FormOkMessage->SetCautiousQuestion("Прибор находится во взятом состоянии, редактирование параметров невозможно"_w,
                                     "Для изменения параметров работы прибора необходимо снять его с охраны"_w);
  // The detail is taken as a QString, unlike the Windows-1251 messages above, hence the
  // conversion.
  FormOkMessage->SetDetail(FromWin1251("Записать конфигурацию в прибор, находящийся на охране?"_w));
  // Closing the dialog in any other way counts as a no.
  return runner_->ShowModal(*FormOkMessage) == ModalOk;
}

}  // namespace zhelvin
