#pragma once
// EntityLink: a pointer to a map entity that reads null once the entity is
// deleted, whether or not an event told the holder. Vans and cars hold the
// buildings they drive to or belong to through it, so that none of them
// ever touches a building that is gone.

#include <memory>

#include "tessel/widgets/WidgetGuard.h"

namespace Corvanta {

// A pointer to an entity that reads null once the entity is deleted.
template <typename T>
class EntityLink {
public:
  EntityLink() = default;
  EntityLink(const EntityLink&) = delete;
  EntityLink& operator=(const EntityLink&) = delete;

  EntityLink& operator=(T* entity) {
    Target = entity;
    Guard.reset(entity ? new Tessel::WidgetGuard(entity) : nullptr);
    return *this;
  }
  T* Get() const { return Guard && Guard->IsAlive() ? Target : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const { return Get(); }
  // It pointed at an entity that has been deleted since.
  bool WasLost() const { return Target && !(Guard && Guard->IsAlive()); }

private:
  T* Target = nullptr;
  std::unique_ptr<Tessel::WidgetGuard> Guard;
};

}  // namespace Corvanta
