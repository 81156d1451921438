// Writing the configuration onto the panel's disk ("В устройство..."): the
// question when the panel is armed, what the write would change on it, the
// copy of what it replaces kept in the history of writes, then config.ini and
// the clock file. Nothing on the disk changes before the copy is kept.
#include <QDir>
#include <QFile>
#include <QStringList>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>

#include "app/MainWindow.h"
#include "dialogs/FormCompare.h"
#include "dialogs/FormError.h"
#include "dialogs/FormLogicalDisks.h"
#include "dialogs/FormOk.h"
#include "dialogs/ModalRunner.h"
#include "format/ConfigDiff.h"
#include "format/PlainFile.h"
#include "format/TextBuffer.h"
#include "format/WriteHistory.h"
#include "model/Cp1251.h"
#include "platform/FileSystem.h"
#include "platform/Win1251.h"
#include "validation/CheckAll.h"

namespace zhelvin {

using namespace literals;
using platform::FromWin1251;

namespace {

constexpr std::string_view ClockText = "PPKOP 4ZV clock file";

QString DiskFile(const QString& disk, std::string_view name) {
  return disk + QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

QString FolderName(const std::filesystem::path& folder) {
  return QDir::toNativeSeparators(QFile::decodeName(QByteArray::fromStdString(folder.string())));
}

// The files on the disk that the write replaces, as the history keeps them.
struct DiskFiles {
  std::vector<OldDiskFile> kept;  // config.ini first, when there is one
  bool configUnreadable = false;  // a config.ini is there but cannot be read whole
  const std::string* Config() const { return kept.empty() ? nullptr : &kept.front().bytes; }
};

// Only a regular file is a configuration; anything else in its place (a
// folder) is no old configuration, and the write itself will fail on it. A
// clock file that cannot be read is left out: the text it holds is always the
// same.
DiskFiles ReadDiskFiles(const QString& disk) {
  DiskFiles files;
  const QString config = DiskFile(disk, HistoryOldConfig);
  if (!platform::FileExists(config)) return files;
  FileRead read = ReadPlainFile(platform::NativePath(config));
  if (read.status != FileReadStatus::Read) {
    files.configUnreadable = true;
    return files;
  }
  files.kept.push_back({HistoryOldConfig, std::move(read.bytes)});
  const QString clock = DiskFile(disk, HistoryOldClock);
  if (!platform::FileExists(clock)) return files;
  read = ReadPlainFile(platform::NativePath(clock));
  if (read.status == FileReadStatus::Read) files.kept.push_back({HistoryOldClock, std::move(read.bytes)});
  return files;
}

// Why a write into the history failed, in the window's words for the usual
// reasons, in the system's own for any other.
struct ErrorReason {
  int error;
  std::string_view text;
};
constexpr ErrorReason ErrorReasons[] = {
    {ENOSPC, "на диске нет свободного места"_w},
    {EDQUOT, "исчерпана дисковая квота пользователя"_w},
    {EACCES, "нет разрешения на запись"_w},
    {EPERM, "запись запрещена"_w},
    {EROFS, "диск доступен только для чтения"_w},
    {ENOTDIR, "на месте папки находится файл"_w},
    {EEXIST, "на месте папки находится файл"_w},
    {EFBIG, "превышен допустимый размер файла"_w},
    {EIO, "ошибка ввода-вывода"_w},
    {ENAMETOOLONG, "слишком длинное имя файла"_w},
};

std::string Reason(int error) {
  for (const ErrorReason& reason : ErrorReasons)
    if (reason.error == error) return std::string(reason.text);
  return platform::ToWin1251(QString::fromLocal8Bit(std::strerror(error)));
}

}  // namespace

void TForm2::B_SaveToDeviceClick() {
  TakeBackAll();
  if (!Check_All(mainConfig_, Rules())) return;
  if (runner_->ShowModal(*FormLogicalDisks) != ModalOk) return;
  const QString disk = FormLogicalDisks->SelectedDiskLetter();
  if (disk.isEmpty()) return;
  if (platform::FileExists(disk + QStringLiteral("lock.txt")) && !ConfirmArmedPanel()) return;

  const std::string text = WriteConfigText(mainConfig_);
  const DiskFiles old = ReadDiskFiles(disk);
  if (old.configUnreadable) {
    FormErrorMessage->SetMessages("Файл config.ini на диске прибора не прочитан - запись в прибор не выполнена"_w,
                                  "Прежняя конфигурация сохраняется в истории записей перед записью. "
                                  "Проверьте файл config.ini на диске прибора"_w,
                                  false, true);
    runner_->ShowModal(*FormErrorMessage);
    return;
  }
  bool unchanged = false;
  if (const std::string* oldConfig = old.Config()) {
    const std::vector<ConfigDifference> differences = CompareAsSaved(ReadConfigText(*oldConfig), mainConfig_);
    unchanged = differences.empty();
    if (!unchanged) {
      const std::string heading =
          std::string("Запись изменит в приборе параметры, перечисленные ниже (всего изменений: "_w) +
          std::to_string(differences.size()) + ")";
      FormCompare->SetDifferences(differences, heading, "В приборе сейчас"_w, "Будет записано"_w, true);
      if (runner_->ShowModal(*FormCompare) != ModalOk) return;
    }
  }
  // A file the same byte for byte loses nothing; one the same only as saved
  // may hold lines the reader does not keep, so it is kept too.
  std::optional<std::filesystem::path> entry;
  if (old.Config() != nullptr && *old.Config() != text) {
    entry = KeepOldFiles(old.kept, text);
    if (!entry) return;
  }
  if (!WriteConfigFile(DiskFile(disk, HistoryOldConfig), text)) {
    // The disk holds what it held: the entry would tell of a write that never was.
    std::error_code ignored;
    if (entry) std::filesystem::remove_all(*entry, ignored);
    return;
  }
  // The clock file only once config.ini is wholly in place. The panel sets its
  // clock from the clock file's time: without it the panel keeps a wrong
  // clock, which the installer must know.
  if (platform::WriteFileSafely(DiskFile(disk, HistoryOldClock), std::string(ClockText)))
    FormOkMessage->SetMessages("Операция выполнена"_w, "Файлы успешно записаны в устройство"_w, false);
  else
    FormOkMessage->SetMessages("Конфигурация записана в устройство"_w,
                               "Файл часов clock.txt не записан - часы прибора не будут установлены"_w, false);
  QStringList detail;
  if (unchanged)
    detail << FromWin1251(entry ? "Параметры прибора не изменились"_w
                                : "Параметры прибора не изменились: в историю записей ничего не добавлено"_w);
  if (entry) detail << FromWin1251("Прежняя конфигурация прибора сохранена в истории записей:"_w) << FolderName(*entry);
  FormOkMessage->SetDetail(detail.join(QLatin1Char('\n')));
  runner_->ShowModal(*FormOkMessage);
}

bool TForm2::ConfirmArmedPanel() {
  FormOkMessage->SetCautiousQuestion("Прибор находится во взятом состоянии, редактирование параметров невозможно"_w,
                                     "Для изменения параметров работы прибора необходимо снять его с охраны"_w);
  FormOkMessage->SetDetail(FromWin1251("Записать конфигурацию в прибор, находящийся на охране?"_w));
  return runner_->ShowModal(*FormOkMessage) == ModalOk;
}

std::optional<std::filesystem::path> TForm2::KeepOldFiles(const std::vector<OldDiskFile>& oldFiles,
                                                          const std::string& written) {
  const QString root = platform::WriteHistoryFolder();
  const HistoryKeep keep = KeepInHistory(platform::NativePath(root), HistoryPanelName(oldFiles.front().bytes),
                                         HistoryTimeName(std::time(nullptr)), oldFiles, written);
  if (keep.kept) return keep.folder;
  FormErrorMessage->SetMessages(std::string("Прежняя конфигурация прибора не сохранена в истории записей ("_w) +
                                    Reason(keep.error) + std::string(") - запись в прибор не выполнена"_w),
                                std::string("Проверьте отсутствие запрета записи и наличие свободного места в папке "
                                            "истории записей:\n"_w) +
                                    platform::ToWin1251(QDir::toNativeSeparators(root)),
                                false, true);
  runner_->ShowModal(*FormErrorMessage);
  return std::nullopt;
}

}  // namespace zhelvin
