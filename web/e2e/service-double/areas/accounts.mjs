// Sign-in and the session: the demo accounts (one signs in with two-factor),
// sign-in, two-factor verification and enrolment, token refresh and sign-out
// (the terms accepted are in legal.mjs, two-factor inside a session in
// two-factor.mjs).
import { ok, refuse } from "../replies.mjs";

export const DEMO_TENANT_ID = "tenant-larkspur";
export const DEMO_PASSWORD = "corvane-demo";
export const DEMO_TWO_FACTOR_CODE = "246810";
export const DEMO_BACKUP_CODE = "LARK-SPUR";

/** @returns {import("../area.mjs").DemoState["accounts"]} */
export function demoAccounts() {
  return [
    { email: "elena@larkspur.example", password: DEMO_PASSWORD, employeeId: "emp-owner", twoFactor: false },
    { email: "georgi@larkspur.example", password: DEMO_PASSWORD, employeeId: "emp-manager", twoFactor: false },
    { email: "ana@larkspur.example", password: DEMO_PASSWORD, employeeId: "emp-member", twoFactor: false },
    { email: "nikola@larkspur.example", password: DEMO_PASSWORD, employeeId: "emp-secure", twoFactor: true },
    { email: "ivo@larkspur.example", password: DEMO_PASSWORD, employeeId: "emp-newcomer", twoFactor: false },
  ];
}

/** @param {import("express").Request} req */
export function bearer(req) {
  const header = req.headers.authorization ?? "";
  return header.startsWith("Bearer ") ? header.slice("Bearer ".length) : undefined;
}

/** @type {import("../area.mjs").Area} */
export const accountsArea = {
  publicRoutes(router, ctx) {
    const tokensOf = (/** @type {string} */ employeeId) => ({ ...ctx.sessions.issue(employeeId), tenantId: ctx.state().tenantId });

    router.post("/auth/login", (req, res) => {
      const { email, password } = req.body ?? {};
      const account = ctx.state().accounts.find((a) => a.email === String(email ?? "").trim().toLowerCase());
      if (!account || account.password !== password) return refuse(res, 401, "Invalid credentials");
      if (account.twoFactor) {
        return ok(res, { requires_2fa: true, requires_enrollment: false, challenge_token: ctx.sessions.challenge(account.employeeId) });
      }
      return ok(res, tokensOf(account.employeeId));
    });

    router.post("/auth/verify-2fa", (req, res) => {
      const { challenge_token, code, backup_code } = req.body ?? {};
      if (!ctx.sessions.peekChallenge(challenge_token)) return refuse(res, 401, "The sign-in challenge has expired");
      if (code !== DEMO_TWO_FACTOR_CODE && backup_code !== DEMO_BACKUP_CODE) return refuse(res, 401, "Invalid code");
      const employeeId = /** @type {string} */ (ctx.sessions.takeChallenge(challenge_token));
      return ok(res, tokensOf(employeeId));
    });

    router.post("/auth/2fa/enroll-with-challenge", (req, res) => {
      if (!ctx.sessions.peekChallenge(req.body?.challenge_token)) return refuse(res, 401, "The sign-in challenge has expired");
      return ok(res, { otpauth_uri: "otpauth://totp/Corvane:demo?secret=JBSWY3DPEHPK3PXP&issuer=Corvane", secret: "JBSWY3DPEHPK3PXP" });
    });

    router.post("/auth/2fa/verify-enroll-with-challenge", (req, res) => {
      const { challenge_token, code } = req.body ?? {};
      if (!ctx.sessions.peekChallenge(challenge_token)) return refuse(res, 401, "The sign-in challenge has expired");
      if (code !== DEMO_TWO_FACTOR_CODE) return refuse(res, 401, "Invalid code");
      const employeeId = /** @type {string} */ (ctx.sessions.takeChallenge(challenge_token));
      return ok(res, { ...tokensOf(employeeId), backup_codes: [DEMO_BACKUP_CODE, "WREN-0001"] });
    });

    router.post("/auth/refresh", (req, res) => {
      const presented = bearer(req);
      if (!presented || (req.body?.refreshToken && req.body.refreshToken !== presented)) {
        return refuse(res, 401, "Invalid refresh token");
      }
      const pair = ctx.sessions.rotate(presented);
      if (!pair) return refuse(res, 401, "Invalid refresh token");
      return ok(res, pair);
    });

    router.post("/auth/logout", (req, res) => {
      ctx.sessions.revoke(bearer(req), req.body?.refresh_token);
      res.status(204).end();
    });

    router.post("/auth/forgot-password", (_req, res) => ok(res, { sent: true }));
  },
};
