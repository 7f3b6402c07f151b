#include "platform/linux/credentials/credential_commands.h"

#include "common/json_write.h"
#include "platform/linux/net/bridge_args.h"
#include "platform/linux/net/work_queue.h"

namespace corvane {
namespace {

constexpr std::string_view kGet = "credential_store_get";
constexpr std::string_view kSet = "credential_store_set";
constexpr std::string_view kDelete = "credential_store_delete";

std::string reply_of(const Result<std::optional<std::string>>& got) {
  if (!got->has_value()) return "null";
  std::string out;
  append_json_string(out, **got);
  return out;
}

}  // namespace

Result<std::unique_ptr<CredentialCommands>> CredentialCommands::start(std::unique_ptr<CredentialStore> store) {
  std::unique_ptr<CredentialCommands> out(new CredentialCommands());
  auto queue = WorkQueue::start("credentials");
  if (!queue) return std::move(queue).take_error();
  out->queue_ = std::move(queue).value();
  out->store_ = std::move(store);
  return out;
}

CredentialCommands::~CredentialCommands() { queue_.reset(); }

bool CredentialCommands::handles(std::string_view command) {
  return command == kGet || command == kSet || command == kDelete;
}

bool CredentialCommands::invoke(CommandCall& call) {
  if (!handles(call.name)) return false;
  auto key = bridge_args::text(call.args, "key", call.name);
  if (!key) {
    call.respond(std::move(key).take_error());
    return true;
  }
  std::optional<std::string> value;
  if (call.name == kSet) {
    auto got = bridge_args::text(call.args, "value", call.name);
    if (!got) {
      call.respond(std::move(got).take_error());
      return true;
    }
    value = std::move(got).value();
  }
  CredentialStore* store = store_.get();
  queue_->post([store, name = call.name, key = std::move(*key), value = std::move(value),
                respond = std::move(call.respond)](bool run) {
    if (!run) {
      respond(make_error("the credential store has stopped"));
      return;
    }
    if (name == kGet) {
      auto got = store->get(key);
      respond(got ? Result<std::string>(reply_of(got)) : Result<std::string>(std::move(got).take_error()));
      return;
    }
    const Status done = name == kSet ? store->set(key, *value) : store->remove(key);
    respond(done ? Result<std::string>(std::string("null")) : Result<std::string>(make_error(done.error())));
  });
  return true;
}

std::function<bool(CommandCall)> with_credential_commands(CredentialCommands& commands,
                                                         std::function<bool(CommandCall)> next) {
  return [&commands, next = std::move(next)](CommandCall call) {
    if (commands.invoke(call)) return true;
    return next(std::move(call));
  };
}

}  // namespace corvane
