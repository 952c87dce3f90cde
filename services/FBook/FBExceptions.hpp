// The social layer's error types: data or a user the network did not answer (nothing raises them in
// this edition). Depends on: the standard library.
#pragma once

#include <stdexcept>
#include <string>

namespace BRV::FBook {

class MissingDataException : public std::runtime_error {
  public:
    explicit MissingDataException(const std::string& what = "MissingDataException")
        : std::runtime_error(what) {}
};

class MissingUserException : public std::runtime_error {
  public:
    explicit MissingUserException(const std::string& what = "MissingUserException")
        : std::runtime_error(what) {}
};

class UserNotAvailableException : public std::runtime_error {
  public:
    explicit UserNotAvailableException(const std::string& what = "UserNotAvailableException")
        : std::runtime_error(what) {}
};

} // namespace BRV::FBook
