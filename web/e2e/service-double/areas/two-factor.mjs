// Two-factor sign-in managed from inside a session: its state, enrolment
// with the demo authenticator key (the code `246810` confirms it), new
// backup codes, and turning it off with the account's password. Enrolling
// makes the account ask for a code at its next sign-in.
import { ok, refuse } from "../replies.mjs";
import { DEMO_TWO_FACTOR_CODE } from "./accounts.mjs";

export const DEMO_OTPAUTH_URI = "otpauth://totp/Corvane:demo?secret=JBSWY3DPEHPK3PXP&issuer=Corvane";
export const DEMO_SECRET = "JBSWY3DPEHPK3PXP";

/** @type {import("../area.mjs").Area} */
export const twoFactorArea = {
  routes(router, ctx) {
    /** @type {Set<string>} */
    const enrolling = new Set();
    /** @param {import("express").Request} req */
    const accountOf = (req) => ctx.state().accounts.find((a) => a.employeeId === ctx.employeeOf(req));
    let generation = 0;
    const freshCodes = () => {
      generation += 1;
      return [`WREN-${1000 + generation}`, `LARK-${2000 + generation}`, `FINCH-${3000 + generation}`, `ROBIN-${4000 + generation}`];
    };

    router.get("/auth/2fa/status", (req, res) => ok(res, { enabled: accountOf(req)?.twoFactor === true, required: false }));

    router.post("/auth/2fa/enroll", (req, res) => {
      const account = accountOf(req);
      if (!account) return refuse(res, 404, "Account not found");
      if (account.twoFactor) return refuse(res, 409, "Two-factor authentication is already on");
      enrolling.add(account.employeeId);
      return ok(res, { otpauth_uri: DEMO_OTPAUTH_URI, secret: DEMO_SECRET });
    });

    // A wrong code is a refused request, not an ended session: 400, never 401.
    router.post("/auth/2fa/verify-enroll", (req, res) => {
      const account = accountOf(req);
      if (!account || !enrolling.has(account.employeeId)) return refuse(res, 400, "No enrollment in progress");
      if (req.body?.code !== DEMO_TWO_FACTOR_CODE) return refuse(res, 400, "Invalid code");
      enrolling.delete(account.employeeId);
      account.twoFactor = true;
      return ok(res, { backup_codes: freshCodes() });
    });

    router.post("/auth/2fa/regenerate-backup-codes", (req, res) => {
      if (accountOf(req)?.twoFactor !== true) return refuse(res, 400, "Two-factor authentication is off");
      return ok(res, { backup_codes: freshCodes() });
    });

    router.post("/auth/2fa/disable", (req, res) => {
      const account = accountOf(req);
      if (!account || account.twoFactor !== true) return refuse(res, 400, "Two-factor authentication is off");
      if (req.body?.password !== account.password) return refuse(res, 400, "Wrong password");
      account.twoFactor = false;
      return ok(res, { disabled: true });
    });
  },
};
