// Line-aware XML files and the findings list of the content linter.
#include "game/contentlint/LintSupport.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace zelloran::contentlint {

// Loads an XML file into memory next to a table of line starts, so that the byte offset of a node
// can be turned into a line number, and gathers findings under one room name. The constructor
// stops at the first failure with the reason in m_error; m_ok turns true only at its end. The text
// helpers cut comma-separated lists into pieces and trim them.
XmlFile::XmlFile(const std::filesystem::path& content, std::string rel) : m_rel(std::move(rel)) {
  const std::filesystem::path path = content / m_rel;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    m_error = "the file does not exist or cannot be read";
    return;
  }
  std::ostringstream text;
  text << in.rdbuf();
  m_text = text.str();
  m_lineStarts.push_back(0);
  // "ab\ncd" gives the starts 0 and 3; offset 4 lies past both, so upper_bound counts two starts
  // and the line is 2. The table must be filled before parsing, because the parse error below
  // already looks up its line.
  for (size_t i = 0; i < m_text.size(); ++i)
    if (m_text[i] == '\n') m_lineStarts.push_back(i + 1);
  const pugi::xml_parse_result r = m_doc.load_buffer(m_text.data(), m_text.size());
  if (!r) {
    const auto line =
        std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), static_cast<size_t>(r.offset)) -
        m_lineStarts.begin();
    m_error = fmt::format("not well-formed XML at line {}: {}", line, r.description());
    return;
  }
  if (!m_doc.document_element()) {
    m_error = "the file holds no element";
    return;
  }
  m_ok = true;
}

int XmlFile::lineOf(pugi::xml_node node) const {
  const ptrdiff_t offset = node ? node.offset_debug() : -1;
  if (offset < 0) return 0;
  return static_cast<int>(
      std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), static_cast<size_t>(offset)) -
      m_lineStarts.begin());
}

void Findings::Add(std::string file, int line, std::string where, std::string problem,
                   std::string expected) {
  m_list.push_back(LintFinding{std::move(file), line, m_room, std::move(where), std::move(problem),
                               std::move(expected)});
}

std::vector<std::string> SplitExact(std::string_view list) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    const size_t comma = list.find(',', start);
    out.emplace_back(list.substr(start, comma == std::string_view::npos ? comma : comma - start));
    if (comma == std::string_view::npos) return out;
    start = comma + 1;
  }
}

std::string Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

std::vector<std::string> SplitTrimmed(std::string_view list) {
  std::vector<std::string> out;
  // SplitExact returns one empty piece for empty text, so a blank list has to leave here to give
  // no pieces.
  if (Trim(list).empty()) return out;
  for (const std::string& piece : SplitExact(list)) out.push_back(Trim(piece));
  return out;
}

std::string Quoted(std::string_view text) { return fmt::format("\"{}\"", text); }

}  // namespace zelloran::contentlint
