#pragma once
// The real file layer with failures on demand: before each operation the `fault` hook may
// answer a failure, which the operation then returns without touching the disk (as a full
// disk or a drive that is not ready would). Calls are counted per operation.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/fs/file_system.h"

namespace zelto::test {

enum class FsOp {
  kFileExists,
  kDirectoryExists,
  kList,
  kCopy,
  kDelete,
  kRename,
  kReplace,
  kMakeDirectory,
  kReadFile,
  kWriteFileAtomic,
  kWriteFile,
  kStampOf,
};

class FaultyFileSystem : public LocalFileSystem {
 public:
  // Answers the failure for an operation on a path, or Status::Ok() to let it run.
  std::function<Status(FsOp, const std::string&)> fault;
  mutable std::map<FsOp, int> calls;

  int Calls(FsOp op) const { return calls.count(op) ? calls.at(op) : 0; }

  // A hook that fails `op` on paths ending in `suffix` with `code`, `times` times (-1: always).
  static std::function<Status(FsOp, const std::string&)> Fail(FsOp op, const std::string& suffix, int code,
                                                              int times = -1) {
    auto left = std::make_shared<int>(times);
    return [=](FsOp o, const std::string& path) {
      const bool hit = o == op && path.size() >= suffix.size() &&
                       path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0;
      if (!hit || *left == 0) return Status::Ok();
      if (*left > 0) --*left;
      return Status::Fail(code, "injected failure");
    };
  }

  Result<bool> FileExists(const std::string& p) const override {
    return Run(FsOp::kFileExists, p, [&] { return LocalFileSystem::FileExists(p); });
  }
  Result<bool> DirectoryExists(const std::string& p) const override {
    return Run(FsOp::kDirectoryExists, p, [&] { return LocalFileSystem::DirectoryExists(p); });
  }
  Result<std::vector<std::string>> List(const std::string& dir, const std::string& pattern) const override {
    return Run(FsOp::kList, dir, [&] { return LocalFileSystem::List(dir, pattern); });
  }
  Status Copy(const std::string& from, const std::string& to) override {
    return Run(FsOp::kCopy, to, [&] { return LocalFileSystem::Copy(from, to); });
  }
  Status Delete(const std::string& p) override {
    return Run(FsOp::kDelete, p, [&] { return LocalFileSystem::Delete(p); });
  }
  Status Rename(const std::string& from, const std::string& to) override {
    return Run(FsOp::kRename, from, [&] { return LocalFileSystem::Rename(from, to); });
  }
  Status Replace(const std::string& from, const std::string& to) override {
    return Run(FsOp::kReplace, to, [&] { return LocalFileSystem::Replace(from, to); });
  }
  Status MakeDirectory(const std::string& p) override {
    return Run(FsOp::kMakeDirectory, p, [&] { return LocalFileSystem::MakeDirectory(p); });
  }
  Result<std::string> ReadFile(const std::string& p) const override {
    return Run(FsOp::kReadFile, p, [&] { return LocalFileSystem::ReadFile(p); });
  }
  Status WriteFileAtomic(const std::string& p, const std::string& bytes) override {
    return Run(FsOp::kWriteFileAtomic, p, [&] { return LocalFileSystem::WriteFileAtomic(p, bytes); });
  }
  Status WriteFile(const std::string& p, const std::string& bytes) override {
    return Run(FsOp::kWriteFile, p, [&] { return LocalFileSystem::WriteFile(p, bytes); });
  }
  Result<Stamp> StampOf(const std::string& p) const override {
    return Run(FsOp::kStampOf, p, [&] { return LocalFileSystem::StampOf(p); });
  }

 private:
  // Counts the call, then answers the injected failure or runs the real operation.
  template <class F>
  auto Run(FsOp op, const std::string& path, F&& real) const -> decltype(real()) {
    using R = decltype(real());
    ++calls[op];
    const Status s = fault ? fault(op, path) : Status::Ok();
    if (s.ok()) return real();
    if constexpr (std::is_same_v<R, Status>) {
      return s;
    } else {
      return R::Fail(s);
    }
  }
};

}  // namespace zelto::test
