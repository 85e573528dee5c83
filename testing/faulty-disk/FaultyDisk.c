/* A file system for the tests of a failing disk: it serves the files of one
 * folder as they are, except that a read or a write touching a byte range
 * named in a control file fails with EIO, as on a drive that has gone away.
 *
 *   faulty-disk BACKING_FOLDER CONTROL_FILE MOUNT_POINT [fuse options]
 *
 * Each line of CONTROL_FILE is "read FIRST LAST" or "write FIRST LAST", byte
 * offsets, both included. The file is read again for every request, so a
 * test changes the faults while the file system runs; an empty or missing
 * file heals every range. Files are opened with direct_io, so that every
 * read and write reaches this program with its own offset and size instead
 * of whole pages through the kernel's cache. Only regular files directly in
 * the folder are served; nothing can be created or removed. */
#define FUSE_USE_VERSION 31

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <fuse.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static const char *backing;
static const char *control;

static int backing_path(const char *path, char *out) {
  if (snprintf(out, PATH_MAX, "%s%s", backing, path) >= PATH_MAX) return -ENAMETOOLONG;
  return 0;
}

/* Whether a request of that kind ("read" or "write") on [offset, offset +
 * size) touches a range the control file names. */
static int touches_fault(const char *kind, off_t offset, size_t size) {
  FILE *faults = fopen(control, "r");
  if (faults == NULL) return 0;
  char line_kind[16];
  long long first, last;
  int hit = 0;
  while (!hit && fscanf(faults, "%15s %lld %lld", line_kind, &first, &last) == 3) {
    hit = strcmp(line_kind, kind) == 0 && offset <= last && offset + (off_t)size > first;
  }
  fclose(faults);
  return hit;
}

static void *faulty_init(struct fuse_conn_info *conn, struct fuse_config *config) {
  (void)conn;
  /* The tests change the backing files while the file system runs. */
  config->entry_timeout = 0;
  config->attr_timeout = 0;
  config->negative_timeout = 0;
  config->direct_io = 1;
  return NULL;
}

static int faulty_getattr(const char *path, struct stat *status, struct fuse_file_info *file) {
  (void)file;
  char real[PATH_MAX];
  int error = backing_path(path, real);
  if (error) return error;
  if (lstat(real, status) != 0) return -errno;
  if (strcmp(path, "/") != 0 && !S_ISREG(status->st_mode)) return -ENOENT;
  return 0;
}

static int faulty_readdir(const char *path, void *buffer, fuse_fill_dir_t fill, off_t offset,
                          struct fuse_file_info *file, enum fuse_readdir_flags flags) {
  (void)offset;
  (void)file;
  (void)flags;
  if (strcmp(path, "/") != 0) return -ENOENT;
  fill(buffer, ".", NULL, 0, 0);
  fill(buffer, "..", NULL, 0, 0);
  DIR *folder = opendir(backing);
  if (folder == NULL) return -errno;
  char real[PATH_MAX];
  struct stat status;
  for (struct dirent *entry; (entry = readdir(folder)) != NULL;) {
    if (snprintf(real, sizeof real, "%s/%s", backing, entry->d_name) >= (int)sizeof real) continue;
    if (lstat(real, &status) == 0 && S_ISREG(status.st_mode)) fill(buffer, entry->d_name, NULL, 0, 0);
  }
  closedir(folder);
  return 0;
}

static int faulty_open(const char *path, struct fuse_file_info *file) {
  char real[PATH_MAX];
  int error = backing_path(path, real);
  if (error) return error;
  int fd = open(real, file->flags & ~(O_CREAT | O_EXCL));
  if (fd < 0) return -errno;
  file->fh = (uint64_t)fd;
  file->direct_io = 1;
  return 0;
}

static int faulty_read(const char *path, char *buffer, size_t size, off_t offset, struct fuse_file_info *file) {
  (void)path;
  if (touches_fault("read", offset, size)) return -EIO;
  ssize_t moved = pread((int)file->fh, buffer, size, offset);
  return moved < 0 ? -errno : (int)moved;
}

static int faulty_write(const char *path, const char *buffer, size_t size, off_t offset,
                        struct fuse_file_info *file) {
  (void)path;
  if (touches_fault("write", offset, size)) return -EIO;
  ssize_t moved = pwrite((int)file->fh, buffer, size, offset);
  return moved < 0 ? -errno : (int)moved;
}

static int faulty_truncate(const char *path, off_t size, struct fuse_file_info *file) {
  if (file != NULL) return ftruncate((int)file->fh, size) != 0 ? -errno : 0;
  char real[PATH_MAX];
  int error = backing_path(path, real);
  if (error) return error;
  return truncate(real, size) != 0 ? -errno : 0;
}

static int faulty_release(const char *path, struct fuse_file_info *file) {
  (void)path;
  close((int)file->fh);
  return 0;
}

static const struct fuse_operations operations = {
    .init = faulty_init,
    .getattr = faulty_getattr,
    .readdir = faulty_readdir,
    .open = faulty_open,
    .read = faulty_read,
    .write = faulty_write,
    .truncate = faulty_truncate,
    .release = faulty_release,
};

int main(int argc, char *argv[]) {
  if (argc < 4) {
    fprintf(stderr, "usage: %s BACKING_FOLDER CONTROL_FILE MOUNT_POINT [fuse options]\n", argv[0]);
    return 2;
  }
  /* Both by absolute paths: the file system runs in the background from /. */
  if (argv[1][0] != '/' || argv[2][0] != '/') {
    fprintf(stderr, "%s: the backing folder and the control file need absolute paths\n", argv[0]);
    return 2;
  }
  backing = argv[1];
  control = argv[2];
  argv[2] = argv[0];
  return fuse_main(argc - 2, argv + 2, &operations, NULL);
}
