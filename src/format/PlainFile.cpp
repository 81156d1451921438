/*
 * Binds the shared whole-file read to PlainFileSizeLimit; the message spells out its 1 MB and must
 * follow that limit.
 */
#include "format/PlainFile.h"

#include "model/Cp1251.h"

namespace zhelvin {

using namespace literals;

FileRead ReadPlainFile(const std::string& path) { return ReadWholeFile(path, PlainFileSizeLimit); }

std::string_view PlainFileTooLargeRecommendation() {
  return "Файл больше 1 МБ и не может быть файлом конфигурации - проверьте, тот ли файл выбран"_w;
}

}  // namespace zhelvin
