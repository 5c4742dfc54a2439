// Holds the lock on the file it is given as dpkg holds its own (an fcntl write lock on the whole
// file), until its standard input closes. Says "tutuyor" once it holds it. Its name is longer
// than the 15 characters the kernel keeps of a process's name, as unattended-upgrade's is.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <lock file>\n", argv[0]);
    return 2;
  }
  const int fd = ::open(argv[1], O_RDWR | O_CREAT | O_CLOEXEC, 0640);
  if (fd < 0) {
    std::perror(argv[1]);
    return 1;
  }
  struct flock kilit {};
  kilit.l_type = F_WRLCK;
  kilit.l_whence = SEEK_SET;
  if (::fcntl(fd, F_SETLK, &kilit) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  std::puts("tutuyor");
  std::fflush(stdout);
  char c;
  while (::read(STDIN_FILENO, &c, 1) > 0) {
  }
  return 0;
}
