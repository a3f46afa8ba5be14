/*
 * Turns YAML into a tree of nodes and answers typed questions about it through light handles.
 * Copies of an Entry share their node, so a key marked as read through one handle is marked for
 * the others too, even though the methods are const. rejectUnreadKeys belongs after the reading,
 * since it refuses the keys still unmarked. Faults come out as a ContentError, those past loading
 * with file and line.
 */
#include "content/entry.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <charconv>
#include <fstream>
#include <sstream>

#include "engine/base/strings.h"

namespace moxa {

struct Entry::Node {
  YAML::NodeType::value type = YAML::NodeType::Null;
  std::shared_ptr<const std::string> file;
  int line = 0;
  std::string key;  ///< In the map that holds it.
  // Set by operator[] alone; has() and peek() leave it as it is.
  bool wasRead = false;
  std::string text;
  std::vector<std::shared_ptr<Node>> children;
};

namespace {

std::shared_ptr<Entry::Node> convert(const YAML::Node& yaml, const std::shared_ptr<const std::string>& file) {
  // The parser counts lines from 0, people from 1. For a value in a map this is where the value
  // begins.
  auto node = std::make_shared<Entry::Node>(Entry::Node{yaml.Type(), file, yaml.Mark().line + 1});
  if (yaml.IsScalar()) node->text = yaml.Scalar();
  for (const auto& child : yaml) {
    // A map yields pairs, a list plain nodes. The key is kept on the child, so keys() and children
    // share one order.
    node->children.push_back(convert(yaml.IsMap() ? child.second : static_cast<const YAML::Node&>(child), file));
    if (yaml.IsMap()) node->children.back()->key = child.first.Scalar();
  }
  return node;
}

}  // namespace

Entry Entry::load(const std::filesystem::path& file) {
  const std::ifstream stream{file};
  if (!stream) throw ContentError{file.string() + ": cannot be read"};
  std::ostringstream yaml;
  yaml << stream.rdbuf();
  return parse(yaml.str(), file.string());
}

Entry Entry::parse(const std::string& yaml, const std::string& fileName) {
  try {
    return Entry{convert(YAML::Load(yaml), std::make_shared<const std::string>(fileName))};
  } catch (const YAML::Exception& error) {
    throw ContentError{fmt::format("{}:{}: {}", fileName, error.mark.line + 1, error.msg)};
  }
}

bool Entry::isText() const { return node_->type == YAML::NodeType::Scalar; }

bool Entry::isList() const { return node_->type == YAML::NodeType::Sequence; }

std::string Entry::text() const {
  if (!isText()) fail("a text is needed here");
  return node_->text;
}

int Entry::number() const {
  if (const auto value = parseInt(text())) return *value;
  fail("a whole number is needed here");
}

float Entry::real() const {
  const std::string digits = text();
  float value = 0;
  const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Parsing stops at the first character that it cannot use, which must be the closing zero:
  // "1.5x" stops at the "x" and fails.
  if (read.ec != std::errc{} || *read.ptr != '\0') fail("a number is needed here");
  return value;
}

bool Entry::flag() const {
  if (text() != "true" && text() != "false") fail("true or false is needed here");
  return text() == "true";
}

Color Entry::color() const {
  const std::string code = text();
  uint32_t rgb = 0;
  // The size is checked first, so that the indexes exist. A bad digit leaves the pointer short of
  // the end, as at the "g" of "#3fbf6g".
  if (code.size() != 7 || code[0] != '#' || *std::from_chars(&code[1], &code[7], rgb, 16).ptr != '\0') {
    fail("a color such as \"#3fbf63\" is needed here");
  }
  return Color::hex(rgb);
}

Vec2 Entry::point() const {
  const List<Entry> parts = items();
  if (parts.count() != 2) fail("[x, y] is needed here");
  return {parts[0].real(), parts[1].real()};
}

List<Entry> Entry::items() const {
  if (node_->type != YAML::NodeType::Sequence) fail("a list is needed here");
  List<Entry> items;
  for (const auto& child : node_->children) items.push_back(Entry{child});
  return items;
}

List<std::string> Entry::texts() const {
  List<std::string> texts;
  for (const Entry& item : items()) texts.push_back(item.text());
  return texts;
}

bool Entry::has(const std::string& key) const { return keys().contains(key); }

Entry Entry::operator[](const std::string& key) const {
  Entry value = peek(key);
  value.node_->wasRead = true;
  return value;
}

Entry Entry::peek(const std::string& key) const {
  const int index = keys().indexOf(key);
  if (index < 0) fail(fmt::format("the key \"{}\" is missing", key));
  // The index found among the keys fits the children, as keys() lists them in that order.
  return Entry{node_->children[index]};
}

List<std::string> Entry::keys() const {
  if (node_->type != YAML::NodeType::Map) fail("keys and values are needed here");
  List<std::string> keys;
  for (const auto& child : node_->children) keys.push_back(child->key);
  return keys;
}

std::string Entry::textOr(const std::string& key, const std::string& otherwise) const {
  // Only a missing key gives the fallback. A key with nothing after it is present but holds no
  // text, so it fails.
  return has(key) ? (*this)[key].text() : otherwise;
}

int Entry::numberOr(const std::string& key, int otherwise) const {
  return has(key) ? (*this)[key].number() : otherwise;
}

std::string Entry::place() const { return fmt::format("{}:{}", *node_->file, node_->line); }

void Entry::fail(const std::string& why) const { throw ContentError{place() + ": " + why}; }

void Entry::rejectUnreadKeys() const {
  for (const auto& child : node_->children) {
    // Items of a list have no key and are not reported themselves, but the walk still goes into
    // them.
    if (!child->key.empty() && !child->wasRead) Entry{child}.fail(fmt::format("unknown key \"{}\"", child->key));
    Entry{child}.rejectUnreadKeys();
  }
}

}  // namespace moxa
