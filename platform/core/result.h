#pragma once
// Errors as values: a code (the VB-style error number where one applies) and a message.

#include <string>
#include <utility>

namespace zelto {

// Error numbers of the classic runtime that callers test for.
enum ErrorCode : int {
  kOk = 0,
  kErrInvalidCall = 5,  // an operation called when it cannot apply (nothing open, bad index)
  kErrOverflow = 6,
  kErrOutOfMemory = 7,
  kErrSubscript = 9,
  kErrDivisionByZero = 11,
  kErrBadFileName = 52,
  kErrFileNotFound = 53,
  kErrDeviceIo = 57,
  kErrFileExists = 58,
  kErrDiskFull = 61,
  kErrInputPastEnd = 62,
  kErrDeviceUnavailable = 68,
  kErrPermissionDenied = 70,
  kErrDiskNotReady = 71,
  kErrRenameAcrossDisks = 74,
  kErrPathFileAccess = 75,
  kErrPathNotFound = 76,
  kErrInvalidData = 1000,  // outside bytes that do not follow their format
};

struct Status {
  int code = kOk;
  std::string message;

  bool ok() const { return code == kOk; }
  explicit operator bool() const { return ok(); }
  static Status Ok() { return {}; }
  static Status Fail(int c, std::string m) { return {c, std::move(m)}; }
};

template <class T>
struct Result {
  T value{};
  Status status;

  bool ok() const { return status.ok(); }
  explicit operator bool() const { return ok(); }
  static Result Of(T v) { return {std::move(v), {}}; }
  static Result Fail(int c, std::string m) { return {T{}, Status::Fail(c, std::move(m))}; }
  static Result Fail(Status s) { return {T{}, std::move(s)}; }
};

}  // namespace zelto
