#include "platform/linux/plugins/page_calls.h"

namespace corvane {

bool is_page_call_id(const nlohmann::json& id) { return id.is_number() && id.get<double>() < 0; }

const std::string& page_calls_script() {
  static const std::string kScript = R"JS(
if (!window.__corvanePageCalls) {
  (function () {
    var pending = new Map();
    var next = -1;
    function post(cmd, args) {
      var id = next--;
      var handler = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.corvane;
      if (!handler) throw new Error("the desktop shell is not reachable");
      handler.postMessage(JSON.stringify({ id: id, cmd: cmd, args: args || {} }));
      return id;
    }
    window.__corvanePageCalls = {
      call: function (cmd, args) {
        return new Promise(function (resolve, reject) {
          var id;
          try { id = post(cmd, args); } catch (e) { reject(e); return; }
          pending.set(id, { resolve: resolve, reject: reject });
        });
      },
      send: function (cmd, args) {
        try { post(cmd, args); } catch (e) { console.warn("[shell] " + cmd + " could not be sent:", e); }
      },
      deliver: function (m) {
        if (!m || typeof m.id !== "number") return;
        var p = pending.get(m.id);
        if (!p) return;
        pending.delete(m.id);
        if (m.ok) p.resolve(m.value); else p.reject(new Error(String(m.value)));
      },
    };
  })();
}
)JS";
  return kScript;
}

}  // namespace corvane
