#include "converter/zlt_output.h"

#include "store/zlt_format.h"

namespace zelto {
namespace {

void AppendPadded(std::string& out, std::int64_t value, std::size_t digits) {
  if (value < 0) out += '-';
  const std::string number = std::to_string(value < 0 ? -value : value);
  if (number.size() < digits) out.append(digits - number.size(), '0');
  out += number;
}

}  // namespace

std::string RigaEvento(std::int32_t tempo, std::int16_t tipo, std::string_view testo) {
  std::string line;
  line.reserve(8 + testo.size());
  AppendPadded(line, tempo, 5);
  AppendPadded(line, tipo, 2);
  line.append(testo);
  return line;
}

Status ZltOutput::Create() {
  content_.clear();
  eventLines_ = 0;
  // Writing an empty file first would cost the disk a flush of its own for nothing: what the
  // file gets is known only at the close, and the close replaces it in one step anyway.
  const std::string dir = DirectoryOf(path_);
  if (!dir.empty()) {
    const Result<bool> there = fs_.DirectoryExists(dir);
    if (!there) return there.status;
    if (!there.value) return Status::Fail(kErrPathNotFound, "Path not found: " + dir);
  }
  open_ = true;
  return Status::Ok();
}

void ZltOutput::WriteLine(std::string_view line) {
  const std::size_t from = content_.size();
  content_.append(line);
  for (std::size_t i = from; i < content_.size(); ++i)
    if (content_[i] == '\r' || content_[i] == '\n') content_[i] = ' ';
  content_.append(kFineRiga);
}

Status ZltOutput::Close() {
  if (!open_) return Status::Fail(kErrInvalidCall, "the ZLT file is not open");
  if (Status s = fs_.WriteFileAtomic(path_, content_); !s) return s;
  open_ = false;
  return Status::Ok();
}

}  // namespace zelto
