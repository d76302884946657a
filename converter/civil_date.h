#pragma once
// A calendar date and the clock that gives today's, handed to the converter so that tests can
// fix the date a file is stamped with.

#include <functional>
#include <string>

namespace zelto {

struct CivilDate {
  int day = 1;    // 1 to 31
  int month = 1;  // 1 to 12
  int year = 2000;
};

using DateSource = std::function<CivilDate()>;

// Today's date in the machine's local time zone.
CivilDate LocalToday();

// Two-digit day, month and year joined by "/", whatever the user's date separator: 09/03/24.
std::string DataBreve(const CivilDate& date);

}  // namespace zelto
