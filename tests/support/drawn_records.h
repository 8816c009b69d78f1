#pragma once
// What a recording surface kept of a drawing, picked out for a test: its
// texts, the records of one kind, and the rules (boxes and segments) checked
// one by one against the rules a test expects, in drawing order.

#include <gtest/gtest.h>

#include <QColor>
#include <QStringList>
#include <QLineF>
#include <optional>
#include <vector>

#include "platform/surface/surface.h"

namespace testsupport {

// The records of one kind, in drawing order.
inline std::vector<surface::DrawRecord> OfKind(const std::vector<surface::DrawRecord>& records,
                                               surface::DrawRecord::Kind kind) {
  std::vector<surface::DrawRecord> out;
  for (const surface::DrawRecord& r : records)
    if (r.kind == kind) out.push_back(r);
  return out;
}
inline std::vector<surface::DrawRecord> OfKind(const surface::Surface& s, surface::DrawRecord::Kind kind) {
  return OfKind(s.records(), kind);
}

inline std::vector<surface::DrawRecord> Texts(const std::vector<surface::DrawRecord>& records) {
  return OfKind(records, surface::DrawRecord::Kind::Text);
}
// The texts drawn, in drawing order.
inline QStringList TextList(const std::vector<surface::DrawRecord>& records) {
  QStringList out;
  for (const surface::DrawRecord& r : Texts(records)) out << r.text;
  return out;
}

// The nth (from 0) text record of exactly `text`, or nullptr.
inline const surface::DrawRecord* FindText(const std::vector<surface::DrawRecord>& records,
                                           const QString& text, int nth = 0) {
  for (const surface::DrawRecord& r : records)
    if (r.kind == surface::DrawRecord::Kind::Text && r.text == text && nth-- == 0) return &r;
  return nullptr;
}
inline const surface::DrawRecord* FindText(const surface::Surface& s, const QString& text) {
  return FindText(s.records(), text);
}

struct Rule {
  surface::DrawRecord::Kind kind;
  QLineF line;
  int drawWidth;
};

// Each box and segment of `drawn` has the kind, ends (within 1e-6) and width
// of the expected rule in its place, and `color` when one is given.
inline void ExpectRules(const std::vector<surface::DrawRecord>& drawn, const std::vector<Rule>& expected,
                        std::optional<QColor> color = std::nullopt) {
  using K = surface::DrawRecord::Kind;
  std::vector<surface::DrawRecord> rules;
  for (const surface::DrawRecord& r : drawn)
    if (r.kind == K::Box || r.kind == K::Segment) rules.push_back(r);
  ASSERT_EQ(rules.size(), expected.size());
  for (size_t i = 0; i < rules.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(rules[i].kind, expected[i].kind);
    EXPECT_NEAR(rules[i].line.x1(), expected[i].line.x1(), 1e-6);
    EXPECT_NEAR(rules[i].line.y1(), expected[i].line.y1(), 1e-6);
    EXPECT_NEAR(rules[i].line.x2(), expected[i].line.x2(), 1e-6);
    EXPECT_NEAR(rules[i].line.y2(), expected[i].line.y2(), 1e-6);
    EXPECT_EQ(rules[i].drawWidth, expected[i].drawWidth);
    if (color) {
      EXPECT_EQ(rules[i].color, *color);
    }
  }
}

}  // namespace testsupport
