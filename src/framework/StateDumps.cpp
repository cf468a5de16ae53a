/*
 * Keeps a map from names to callbacks that RegisterStateDump fills and DumpState calls on demand;
 * names come out sorted because the map is ordered.
 */
#include "framework/StateDumps.h"

#include <map>

namespace {
// The map is built on first use, whichever call comes first.
std::map<std::string, StateDump>& Dumps() {
  static std::map<std::string, StateDump> dumps;
  return dumps;
}
}  // namespace

void RegisterStateDump(const std::string& name, StateDump dump) { Dumps()[name] = std::move(dump); }
void UnregisterStateDump(const std::string& name) { Dumps().erase(name); }

std::string DumpState(const std::string& name) {
  auto it = Dumps().find(name);
  if (it == Dumps().end() || !it->second) return "dump " + name + ": nothing of that name\n";
  return it->second();
}

std::vector<std::string> StateDumpNames() {
  std::vector<std::string> names;
  for (const auto& [name, dump] : Dumps()) names.push_back(name);
  return names;
}
