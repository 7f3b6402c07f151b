#include "classifier/fingerprint.h"

#include <cstring>
#include <string>
#include <string_view>

#include "classifier/ml/siphash.h"
#include "text/lower.h"

namespace corvane {
namespace {

constexpr uint64_t kHighBits = 0x8080808080808080ull;

uint64_t load(const char* p) {
  uint64_t w;
  std::memcpy(&w, p, 8);
  return w;
}

bool is_ascii(std::string_view s) {
  uint64_t acc = 0;
  size_t i = 0;
  for (; i + 8 <= s.size(); i += 8) acc |= load(s.data() + i);
  for (; i < s.size(); ++i) acc |= static_cast<unsigned char>(s[i]);
  return (acc & kHighBits) == 0;
}

// Lower-cases eight ASCII bytes at once: a byte gets 0x20 added when it lies
// in 'A'..'Z'. No byte exceeds 0x7F, so the additions never carry over.
uint64_t lower_ascii_word(uint64_t x) {
  const uint64_t at_least_a = x + 0x3f3f3f3f3f3f3f3full;  // high bit set when >= 'A'
  const uint64_t above_z = x + 0x2525252525252525ull;     // high bit set when > 'Z'
  return x | (((at_least_a & ~above_z) & kHighBits) >> 2);
}

// The window's pieces are hashed on every poll that sees a new or changed
// window; most texts are ASCII, so they are folded here without the general
// mapping.
class PieceHasher {
 public:
  void lower(std::string_view text) {
    if (!is_ascii(text)) {
      scratch_.clear();
      text::append_lower(text, scratch_);
      as_is(scratch_);
      return;
    }
    // One spare byte for the piece's terminator, so a short piece is one write.
    char block[65];
    size_t i = 0;
    for (;;) {
      size_t n = 0;
      for (; n + 8 <= 64 && i + 8 <= text.size(); n += 8, i += 8) {
        const uint64_t w = lower_ascii_word(load(text.data() + i));
        std::memcpy(block + n, &w, 8);
      }
      if (n + 8 <= 64) {  // fewer than 8 bytes left: finish the piece here
        for (; i < text.size(); ++n, ++i) {
          const char c = text[i];
          block[n] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
        }
        block[n++] = static_cast<char>(0xFF);
        hasher_.write(block, n);
        return;
      }
      hasher_.write(block, n);
    }
  }

  void as_is(std::string_view text) {
    hasher_.write(text);
    hasher_.write_byte(0xFF);
  }

  // Fixed width, so it needs no terminator.
  void number(uint64_t value) { hasher_.write(&value, sizeof value); }

  uint64_t finish() const { return hasher_.finish(); }

 private:
  SipHasher13 hasher_;
  std::string scratch_;
};

}  // namespace

uint64_t work_context_digest(std::string_view employee_role, std::span<const ProjectCtx> projects,
                             std::span<const TaskCtx> tasks,
                             std::span<const TenantRule> tenant_rules) {
  PieceHasher h;
  h.lower(employee_role);
  h.number(projects.size());
  for (const ProjectCtx& project : projects) h.as_is(project.name);
  h.number(tasks.size());
  for (const TaskCtx& task : tasks) h.as_is(task.title);
  h.number(tenant_rules.size());
  for (const TenantRule& rule : tenant_rules) {
    h.as_is(rule.pattern);
    h.as_is(rule.match_type);
    h.as_is(rule.label);
  }
  return h.finish();
}

uint64_t work_context_digest(const WorkContext& context) {
  return work_context_digest(context.employee_role, context.projects, context.tasks,
                             context.tenant_rules);
}

uint64_t work_context_digest(const ClassificationInput& input) {
  return work_context_digest(input.employee_role, input.projects, input.tasks, input.tenant_rules);
}

uint64_t classification_fingerprint(const ClassificationInput& input) {
  PieceHasher h;
  h.lower(input.app);
  h.lower(input.title);
  h.lower(input.host);
  h.number(input.context_digest ? *input.context_digest : work_context_digest(input));
  return h.finish();
}

}  // namespace corvane
