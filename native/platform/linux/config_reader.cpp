#include "platform/linux/config_reader.h"

namespace corvane::config_reader {
namespace {

std::string path_of(std::string_view where, std::string_view key) {
  std::string out(where);
  if (!out.empty()) out += '.';
  out += key;
  return out;
}

Error wrong_type(std::string_view where, std::string_view key, std::string_view expected) {
  return make_error("`" + path_of(where, key) + "` must be " + std::string(expected));
}

}  // namespace

Result<const Json*> member(const Json& obj, std::string_view where, std::string_view key) {
  if (!obj.is_object()) return make_error("`" + std::string(where) + "` must be an object");
  auto it = obj.find(key);
  if (it == obj.end()) return make_error("missing `" + path_of(where, key) + "`");
  return &*it;
}

Result<std::string> text(const Json& obj, std::string_view where, std::string_view key) {
  auto v = member(obj, where, key);
  if (!v) return std::move(v).take_error();
  if (!(*v)->is_string()) return wrong_type(where, key, "a string");
  return (*v)->get<std::string>();
}

Result<bool> flag(const Json& obj, std::string_view where, std::string_view key) {
  auto v = member(obj, where, key);
  if (!v) return std::move(v).take_error();
  if (!(*v)->is_boolean()) return wrong_type(where, key, "true or false");
  return (*v)->get<bool>();
}

Result<int> positive_int(const Json& obj, std::string_view where, std::string_view key) {
  auto v = member(obj, where, key);
  if (!v) return std::move(v).take_error();
  if (!(*v)->is_number_unsigned() || (*v)->get<uint64_t>() == 0 || (*v)->get<uint64_t>() > 100000) {
    return wrong_type(where, key, "a positive integer");
  }
  return static_cast<int>((*v)->get<uint64_t>());
}

Result<std::vector<std::string>> texts(const Json& obj, std::string_view where, std::string_view key) {
  auto v = member(obj, where, key);
  if (!v) return std::move(v).take_error();
  if (!(*v)->is_array()) return wrong_type(where, key, "a list of strings");
  std::vector<std::string> out;
  for (const Json& element : **v) {
    if (!element.is_string()) return wrong_type(where, key, "a list of strings");
    out.push_back(element.get<std::string>());
  }
  return out;
}

Result<std::optional<std::string>> optional_text(const Json& obj, std::string_view where,
                                                 std::string_view key) {
  if (obj.is_object() && (!obj.contains(key) || obj.at(key).is_null())) {
    return std::optional<std::string>{};
  }
  auto got = text(obj, where, key);
  if (!got) return std::move(got).take_error();
  return std::optional<std::string>{std::move(got).value()};
}

Result<std::optional<int>> optional_positive_int(const Json& obj, std::string_view where,
                                                 std::string_view key) {
  if (obj.is_object() && (!obj.contains(key) || obj.at(key).is_null())) return std::optional<int>{};
  auto got = positive_int(obj, where, key);
  if (!got) return std::move(got).take_error();
  return std::optional<int>{*got};
}

}  // namespace corvane::config_reader
