#pragma once
// A second registry of remote-configuration members beside the pipeline. The game has no member type
// and never calls it; it is kept small and complete for code that may want a plain text-to-text
// exchange later. Members register their factory with RegisterMemberType before Init.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace RemoteConfigUtility {

class IRemoteConfigMember {
 public:
  using StringMap = std::vector<std::pair<std::string, std::string>>;
  virtual ~IRemoteConfigMember() = default;
  virtual StringMap GetDefaultData() = 0;
  virtual void OnReceivedData(const StringMap& data) = 0;
};

class RemoteConfigManager {
 public:
  struct MemberType {
    std::string name;
    std::function<std::unique_ptr<IRemoteConfigMember>()> make;
  };

  // Made on first use.
  static RemoteConfigManager& GetInstance();
  // Adds a member type for Init to make (the stand-in for discovering implementing classes).
  static void RegisterMemberType(MemberType type);

  // One new member of every registered type in the list; the types kept in typeArray.
  void Init();
  // The registered member types.
  static const std::vector<MemberType>& GetTypes();
  // Every member's defaults in one map; a key once, the first value kept.
  IRemoteConfigMember::StringMap SetDefaultData();
  // Does nothing.
  void SetRemoteData() {}

  std::size_t MemberCount() const { return _list.size(); }

 private:
  RemoteConfigManager() = default;
  static inline std::unique_ptr<RemoteConfigManager> _instance;
  static inline std::vector<MemberType> typeArray;
  static std::vector<MemberType>& Registered();
  std::vector<std::unique_ptr<IRemoteConfigMember>> _list;
};

}  // namespace RemoteConfigUtility
