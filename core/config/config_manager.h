#pragma once
// The registry of configurations of one record type T: one active configuration, which readers
// reach through GetConfig(), and optional named ones. Main thread only.
//
//   ConfigManager<GameConfig>::AddConfig(std::make_shared<GameConfig>());
//   auto config = ConfigManager<GameConfig>::GetConfig();   // null before the first AddConfig
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

template <class T>
class ConfigManager {
 public:
  // The registry object, made on first read. Making it starts the named configurations afresh.
  static ConfigManager& Instance() {
    if (!instance_) instance_.reset(new ConfigManager());
    return *instance_;
  }
  static bool HasInstance() { return instance_ != nullptr; }
  static void ReleaseInstnce() { instance_.reset(); }
  static void Init() {}

  // Makes `config` the active configuration, replacing the previous one.
  static void AddConfig(std::shared_ptr<T> config) { ActiveSlot() = std::move(config); }
  static void AddConfig(T config) { AddConfig(std::make_shared<T>(std::move(config))); }
  // The active configuration; null before the first AddConfig.
  static const std::shared_ptr<T>& GetConfig() { return ActiveSlot(); }

  // Named configurations: adding a name twice, or asking for an absent one, is an error to the caller.
  static void AddConfig(const std::string& key, std::shared_ptr<T> config) {
    if (!Named().emplace(key, std::move(config)).second) {
      throw std::invalid_argument("ConfigManager: a configuration named \"" + key +
                                  "\" is already registered");
    }
  }
  static const std::shared_ptr<T>& GetConfig(const std::string& name) {
    auto it = Named().find(name);
    if (it == Named().end()) {
      throw std::out_of_range("ConfigManager: no configuration named \"" + name + "\"");
    }
    return it->second;
  }

  // Forgets the active and the named configurations (tests, and a full reset of the game).
  static void Clear() {
    ActiveSlot().reset();
    Named().clear();
  }

 private:
  ConfigManager() { Named().clear(); }

  // Function-local statics: the registry is usable from other statics' initialisers.
  static std::shared_ptr<T>& ActiveSlot() {
    static std::shared_ptr<T> active;
    return active;
  }
  static std::map<std::string, std::shared_ptr<T>>& Named() {
    static std::map<std::string, std::shared_ptr<T>> configs;
    return configs;
  }

  static inline std::unique_ptr<ConfigManager> instance_;
};
