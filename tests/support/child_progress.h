#pragma once
// For tests that kill a child process in the middle of its work: the child writes one byte to
// a pipe after each step it completes, and the test waits for a number of them before it
// kills the child, so each round stops it after a different amount of progress.

#include <unistd.h>

namespace zelto::test {

// Waits until `steps` bytes have come through `fd`, or the pipe is closed; answers how many came.
inline ssize_t AwaitProgress(int fd, ssize_t steps) {
  char sink[8];
  ssize_t got = 0;
  while (got < steps) {
    const ssize_t room = static_cast<ssize_t>(sizeof sink);
    const ssize_t want = steps - got < room ? steps - got : room;
    const ssize_t n = ::read(fd, sink, static_cast<std::size_t>(want));
    if (n <= 0) break;
    got += n;
  }
  return got;
}

}  // namespace zelto::test
