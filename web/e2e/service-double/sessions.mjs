// Sign-in state of the service double: opaque random tokens, a 15-minute
// access token life on the double's own clock, refresh tokens that rotate on
// every use (an old one is refused), and two-factor challenges.
import { randomBytes } from "node:crypto";

export const ACCESS_LIFETIME_MS = 15 * 60 * 1000;

/** @param {string} prefix */
function opaque(prefix) {
  return `${prefix}_${randomBytes(18).toString("base64url")}`;
}

/**
 * @param {{ now: () => number }} clock
 */
export function createSessions(clock) {
  /** @type {Map<string, { employeeId: string; expiresAt: number }>} */
  const access = new Map();
  /** @type {Map<string, string>} */
  const refresh = new Map();
  /** @type {Map<string, string>} */
  const challenges = new Map();

  return {
    /** @param {string} employeeId */
    issue(employeeId) {
      const accessToken = opaque("acc");
      const refreshToken = opaque("ref");
      access.set(accessToken, { employeeId, expiresAt: clock.now() + ACCESS_LIFETIME_MS });
      refresh.set(refreshToken, employeeId);
      return { accessToken, refreshToken };
    },

    /** @param {string | undefined} token @returns {string | null} the employee */
    employeeOfAccess(token) {
      if (!token) return null;
      const entry = access.get(token);
      if (!entry || entry.expiresAt <= clock.now()) return null;
      return entry.employeeId;
    },

    /** A refresh token is good once: using it revokes it. @param {string | undefined} token */
    rotate(token) {
      if (!token) return null;
      const employeeId = refresh.get(token);
      if (!employeeId) return null;
      refresh.delete(token);
      return this.issue(employeeId);
    },

    /** @param {string | undefined} accessToken @param {string | undefined} refreshToken */
    revoke(accessToken, refreshToken) {
      if (accessToken) access.delete(accessToken);
      if (refreshToken) refresh.delete(refreshToken);
    },

    /** Makes every current access token (or one employee's) fail from now on. @param {string} [employeeId] */
    expireAccess(employeeId) {
      let count = 0;
      for (const [token, entry] of access) {
        if (employeeId && entry.employeeId !== employeeId) continue;
        access.delete(token);
        count += 1;
      }
      return count;
    },

    /** @param {string} employeeId */
    challenge(employeeId) {
      const token = opaque("chl");
      challenges.set(token, employeeId);
      return token;
    },

    /** @param {string | undefined} token */
    takeChallenge(token) {
      if (!token) return null;
      const employeeId = challenges.get(token) ?? null;
      if (employeeId) challenges.delete(token);
      return employeeId;
    },

    /** @param {string | undefined} token */
    peekChallenge(token) {
      return token ? (challenges.get(token) ?? null) : null;
    },

    clear() {
      access.clear();
      refresh.clear();
      challenges.clear();
    },
  };
}

/** @typedef {ReturnType<typeof createSessions>} Sessions */
