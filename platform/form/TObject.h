#pragma once

#include <functional>

class TObject {
 public:
  virtual ~TObject() = default;
};

// What a component runs for one of its events; the sender is the component.
using TNotifyEvent = std::function<void(TObject* sender)>;
