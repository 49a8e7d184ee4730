#pragma once
// The camera-and-light preset of a chore and the preset list, stored as JSON with the field names as
// keys: three-float values as {"x","y","z"}, the colour as {"r","g","b","a"}, the task as its number.
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "chores/presets/chores_task.h"
#include "platform/json/json_fields.h"

struct CamVector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  CamVector3() = default;
  CamVector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  explicit CamVector3(const glm::vec3& v) : x(v.x), y(v.y), z(v.z) {}
  glm::vec3 ToVec3() const { return {x, y, z}; }
  friend bool operator==(const CamVector3&, const CamVector3&) = default;

  DW_JSON_FIELDS(CamVector3, x, y, z)
};

struct CamColor {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 0.0f;

  CamColor() = default;
  CamColor(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}
  explicit CamColor(const glm::vec4& c) : r(c.r), g(c.g), b(c.b), a(c.a) {}
  glm::vec4 ToVec4() const { return {r, g, b, a}; }
  friend bool operator==(const CamColor&, const CamColor&) = default;

  DW_JSON_FIELDS(CamColor, r, g, b, a)
};

struct CamProperties {
  bool IsInEffect = false;
  CamVector3 camPos;
  CamVector3 camEulers;  // degrees
  CamVector3 dirEuler;   // the light's angles, degrees
  CHORES_TASK tsk = CHORES_TASK::DISH_WASHING;
  float camFOV = 0.0f;
  float nearClip = 0.0f;
  float farClip = 0.0f;
  float camOrthSize = 0.0f;
  float lightIntensity = 0.0f;
  bool isPersp = false;
  CamColor CameraColor{0.59607846f, 0.9372549f, 0.84705883f, 1.0f};

  DW_JSON_FIELDS(CamProperties, IsInEffect, camPos, camEulers, dirEuler, tsk, camFOV, nearClip, farClip,
                 camOrthSize, lightIntensity, isPersp, CameraColor)
};

struct CamPropInfo {
  std::vector<CamProperties> mCamInfo;

  DW_JSON_FIELDS(CamPropInfo, mCamInfo)
};

// The list as indented JSON (four spaces a level); the values are written as the compact form has them.
std::string CamPropInfoToIndentedJson(const CamPropInfo& info);
// The list read from a text; nothing (logged) when the text is not a readable preset list.
std::optional<CamPropInfo> ParseCamPropInfo(std::string_view text);
