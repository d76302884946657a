// Copies into the database directory, taken back when the song cannot come in whole.
#include "store/database_copies.h"

namespace zelto {

Status DatabaseCopies::Copy(const std::string& from, const std::string& to) {
  Status copied = fs_.Copy(from, to);
  if (copied) made_.push_back(to);
  return copied;
}

Status DatabaseCopies::Undo() {
  Status first;
  for (auto it = made_.rbegin(); it != made_.rend(); ++it) {
    const Status deleted = fs_.Delete(*it);
    if (!deleted && first) first = deleted;
  }
  made_.clear();
  return first;
}

}  // namespace zelto
