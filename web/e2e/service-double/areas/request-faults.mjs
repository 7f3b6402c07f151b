// The checks' way to make one request fail: rows `{ method, path, status?,
// message?, code? }` put into the `request-faults` collection (`:name` in the
// path matches one segment) each fail the next request they match, once,
// before any other area answers: with their status (500 unless given),
// message and code (`TEST_FAULT` unless given).
import { refuse } from "../replies.mjs";

/**
 * Whether a fault's path (`:name` for one segment) matches a request path.
 * @param {string} pattern @param {string} path
 */
function pathMatches(pattern, path) {
  const want = pattern.split("/");
  const got = path.split("/");
  return want.length === got.length && want.every((part, i) => (part.startsWith(":") ? got[i] !== "" : part === got[i]));
}

/** @type {import("../area.mjs").Area} */
export const requestFaultsArea = {
  routes(router, ctx) {
    router.use((req, res, next) => {
      const faults = ctx.rows("request-faults");
      const at = faults.findIndex((f) => String(f.method ?? "").toUpperCase() === req.method && pathMatches(String(f.path ?? ""), req.path));
      if (at < 0) return next();
      const [fault] = faults.splice(at, 1);
      return refuse(res, Number(fault.status) || 500, String(fault.message ?? "The service failed this request on purpose"), String(fault.code ?? "TEST_FAULT"));
    });
  },
};
