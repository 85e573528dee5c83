#pragma once

#include <exception>
#include <string>

// A failure of the program: its class says what kind, its message is what the
// error box shows.
class Exception : public std::exception {
 public:
  explicit Exception(std::wstring message);

  const std::wstring& Message() const noexcept { return message_; }
  // The message in UTF-8, for whatever reports a std::exception.
  const char* what() const noexcept override { return utf8Message_.c_str(); }

 private:
  std::wstring message_;
  std::string utf8Message_;
};

class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

class EFOpenError : public Exception {
 public:
  using Exception::Exception;
};

class ERegistryException : public Exception {
 public:
  using Exception::Exception;
};

class EReadError : public Exception {
 public:
  using Exception::Exception;
};

class EWriteError : public Exception {
 public:
  using Exception::Exception;
};
