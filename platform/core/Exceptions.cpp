/*
 * Converts the message to UTF-8 once, at construction, so that what() has nothing left to do.
 */
#include "platform/core/Exceptions.h"

#include <utility>

#include "platform/core/WideText.h"

// The second initializer reads message_, which must therefore stay declared first.
Exception::Exception(std::wstring message)
    : message_(std::move(message)), utf8Message_(ToUtf8(message_)) {}
