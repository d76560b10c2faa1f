#pragma once
// StateDigest: an FNV-1a hash over the values of the simulation in a fixed
// order, to tell whether two runs went the same way (replays, bots, the
// determinism tests). Every entity adds what it keeps (MapEntity::
// DigestState); buildings it points to are named by their place in the
// map's Buildings, so that two runs compare equal across addresses.

#include <cstdint>
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace Corvanta {

class MapEntity;
struct MapSquare;

class StateDigest {
public:
  void Add(uint64_t value) {
    for (int i = 0; i < 8; ++i) {
      Hash ^= (value >> (8 * i)) & 0xFF;
      Hash *= 0x100000001B3ull;
    }
  }
  void Add(int value) { Add(static_cast<uint64_t>(static_cast<int64_t>(value))); }
  void Add(unsigned value) { Add(static_cast<uint64_t>(value)); }
  void Add(bool value) { Add(static_cast<uint64_t>(value ? 1 : 0)); }
  void Add(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    Add(static_cast<uint64_t>(bits));
  }
  void Add(std::string_view bytes) {
    Add(static_cast<uint64_t>(bytes.size()));
    for (char c : bytes) {
      Hash ^= static_cast<unsigned char>(c);
      Hash *= 0x100000001B3ull;
    }
  }
  // A building by its place in the map's list (-1 for none or unknown).
  void AddEntity(const MapEntity* entity) {
    auto found = Order.find(entity);
    Add(found == Order.end() ? -1 : found->second);
  }
  // A square by its column and row (-1, -1 for none).
  void AddSquare(const MapSquare* square);

  std::unordered_map<const MapEntity*, int> Order;
  uint64_t Hash = 0xCBF29CE484222325ull;
};

}  // namespace Corvanta
