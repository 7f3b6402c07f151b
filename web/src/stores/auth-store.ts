// `useAuthStore`: the user's session for the whole front end: tokens, tenant
// and a copy of the signed-in employee. The timer window owns the session: it
// signs in, restores the kept session at start, refreshes and ends it, and it
// alone writes or removes what is kept across restarts. The dashboard window
// receives the session by `auth-sync` and holds it in memory only. A refresh
// answer is applied only to the session that asked for it, so a late answer
// can neither resurrect nor end a newer session. Single event loop per window.
import { z } from "zod/mini";
import { create } from "zustand";

import { ApiError, isNetworkFailure } from "../api/api-error";
import { refreshOnce } from "../api/client";
import { authApi } from "../api/resources/auth";
import { employeesApi } from "../api/resources/people/organisation";
import { connectSession, type RefreshOutcome } from "../api/session-link";
import {
  cancelTokenRefresh,
  DEFAULT_REFRESH_DELAY_MS,
  RETRY_REFRESH_DELAY_MS,
  scheduleTokenRefresh,
} from "../api/token-refresh";
import { emit, emitTo, invoke, listen } from "../native/bridge";
import { buildEmployeeCopy, parseKeptEmployee, type EmployeeCopy } from "./employee-copy";
import {
  EMPLOYEE_KEY,
  forgetLocal,
  forgetTokens,
  keepLocal,
  keepTokens,
  readKeptSession,
  TENANT_KEY,
} from "./session-keeping";
import { inTimerWindow } from "../native/window-role";

export type { EmployeeCopy } from "./employee-copy";

export type LoginResult =
  | { kind: "success" }
  | { kind: "two-factor-required"; challenge_token: string }
  | { kind: "two-factor-enrollment-required"; challenge_token: string };

export type TwoFactorInput = { challenge_token: string; code?: string; backup_code?: string };

export type SessionHandOver = {
  accessToken: string;
  refreshToken: string;
  tenantId: string;
  employee: EmployeeCopy;
};

type SessionFields = {
  accessToken: string | null;
  refreshToken: string | null;
  tenantId: string | null;
  employee: EmployeeCopy | null;
  isAuthenticated: boolean;
};

export type AuthState = SessionFields & {
  login(email: string, password: string): Promise<LoginResult>;
  verifyTwoFactor(input: TwoFactorInput): Promise<void>;
  forcedEnrollAndLogin(input: { challenge_token: string; code: string }): Promise<{ backup_codes: string[] }>;
  logout(): void;
  refreshTokens(): Promise<RefreshOutcome>;
  hydrateAuth(session: SessionHandOver): void;
  refreshEmployee(): Promise<void>;
  setTokens(accessToken: string, refreshToken: string): void;
  setEmployee(partial: Partial<EmployeeCopy>): void;
  clearAuth(): void;
};

export const SIGNED_OUT: SessionFields = {
  accessToken: null,
  refreshToken: null,
  tenantId: null,
  employee: null,
  isAuthenticated: false,
};

const text = z.string().check(z.minLength(1));
const tokensAnswer = z.object({ accessToken: text, refreshToken: text, tenantId: z.pipe(z.union([text, z.number()]), z.transform(String)) });
const refreshAnswer = z.object({ accessToken: text, refreshToken: text });
const challengeAnswer = z.object({
  requires_2fa: z.literal(true),
  requires_enrollment: z.nullish(z.boolean()),
  challenge_token: text,
});
const enrolmentAnswer = z.object({ backup_codes: z.nullish(z.array(z.string())) });

export class SessionAnswerError extends Error {
  override readonly name = "SessionAnswerError";
}

function keepEmployee(copy: EmployeeCopy): void {
  if (inTimerWindow()) keepLocal(EMPLOYEE_KEY, JSON.stringify(copy));
}

async function keepSessionTokens(accessToken: string, refreshToken: string): Promise<void> {
  if (inTimerWindow()) await keepTokens(accessToken, refreshToken);
}

// How long the dashboard waits for the timer window's answer to a session
// request before it treats its copy as no longer valid.
export const TIMER_WINDOW_ANSWER_MS = 5000;

// Dashboard window: asks the timer window for the session it holds now and
// answers "ok" when that brings an access token other than the one the
// dashboard holds, else "rejected". The dashboard must never call the
// service's refresh itself: that would rotate the refresh token under the
// timer window and end the session it owns.
async function followTimerWindowSession(
  held: string | null,
  adopt: (accessToken: string, refreshToken: string) => void,
): Promise<RefreshOutcome> {
  let stop: (() => void) | null = null;
  let timer: ReturnType<typeof setTimeout> | undefined;
  try {
    const answer = new Promise<unknown>((resolve) => {
      timer = setTimeout(() => resolve(null), TIMER_WINDOW_ANSWER_MS);
      listen("auth-sync", (e) => resolve(e.payload))
        .then((unlisten) => {
          stop = unlisten;
          return emitTo("main", "auth-request", {});
        })
        .catch(() => resolve(null));
    });
    const payload = (await answer) as { accessToken?: unknown; refreshToken?: unknown } | null;
    const accessToken = typeof payload?.accessToken === "string" ? payload.accessToken : "";
    const refreshToken = typeof payload?.refreshToken === "string" ? payload.refreshToken : "";
    if (accessToken === "" || accessToken === held) return "rejected";
    adopt(accessToken, refreshToken);
    return "ok";
  } finally {
    clearTimeout(timer);
    (stop as (() => void) | null)?.();
  }
}

export const useAuthStore = create<AuthState>((set, get) => {
  async function establishSession(answer: unknown): Promise<void> {
    const parsed = tokensAnswer.safeParse(answer);
    if (!parsed.success) throw new SessionAnswerError("The sign-in answer of the service is incomplete");
    const { accessToken, refreshToken, tenantId } = parsed.data;
    set({ accessToken, refreshToken, tenantId, isAuthenticated: false });
    await keepSessionTokens(accessToken, refreshToken);
    if (inTimerWindow()) keepLocal(TENANT_KEY, tenantId);

    // A failure here fails the calling action; the tokens stay in place.
    const employee = buildEmployeeCopy(await employeesApi.getMe());
    keepEmployee(employee);
    set({ employee, isAuthenticated: true });
    scheduleTokenRefresh();
  }

  return {
    ...SIGNED_OUT,

    async login(email, password) {
      const answer = await authApi.login({ email, password, device_type: "app" });
      const challenge = challengeAnswer.safeParse(answer);
      if (challenge.success) {
        const { challenge_token } = challenge.data;
        return challenge.data.requires_enrollment === true
          ? { kind: "two-factor-enrollment-required", challenge_token }
          : { kind: "two-factor-required", challenge_token };
      }
      await establishSession(answer);
      return { kind: "success" };
    },

    async verifyTwoFactor({ challenge_token, code, backup_code }) {
      const body = {
        challenge_token,
        ...(code === undefined ? {} : { code }),
        ...(backup_code === undefined ? {} : { backup_code }),
        device_type: "app" as const,
      };
      await establishSession(await authApi.verifyTwoFactor(body));
    },

    async forcedEnrollAndLogin({ challenge_token, code }) {
      const answer = await authApi.verifyEnrollTwoFactorWithChallenge({ challenge_token, code, device_type: "app" });
      await establishSession(answer);
      const codes = enrolmentAnswer.safeParse(answer);
      return { backup_codes: codes.success ? (codes.data.backup_codes ?? []) : [] };
    },

    logout() {
      // Read both tokens before the session is cleared, so the request that
      // revokes them still carries them.
      const { accessToken, refreshToken, tenantId } = get();
      authApi.logout(refreshToken, { accessToken, tenantId }).catch(() => undefined);
      get().clearAuth();
    },

    async refreshTokens() {
      if (!inTimerWindow()) {
        return followTimerWindowSession(get().accessToken, (accessToken, refreshToken) => {
          if (get().isAuthenticated) set({ accessToken, refreshToken });
        });
      }
      const startedWith = get().refreshToken;
      if (!startedWith) return "rejected";
      let answer: unknown;
      try {
        answer = await authApi.refresh(startedWith);
      } catch (error) {
        if (error instanceof ApiError && (error.status === 401 || error.status === 403)) {
          return get().refreshToken === startedWith ? "rejected" : "ok";
        }
        if (error instanceof ApiError || isNetworkFailure(error)) return "unreachable";
        throw error;
      }
      const pair = refreshAnswer.safeParse(answer);
      if (!pair.success) {
        console.warn("[auth] the refresh answer of the service is incomplete");
        return "unreachable";
      }
      if (get().refreshToken !== startedWith) return "ok";
      const { accessToken, refreshToken } = pair.data;
      set({ accessToken, refreshToken });
      await keepSessionTokens(accessToken, refreshToken);
      emit("auth-tokens-updated", { accessToken, refreshToken }).catch(() => undefined);
      return "ok";
    },

    hydrateAuth({ accessToken, refreshToken, tenantId, employee }) {
      set({ accessToken, refreshToken, tenantId, employee, isAuthenticated: true });
      if (inTimerWindow()) {
        void keepSessionTokens(accessToken, refreshToken);
        keepLocal(TENANT_KEY, tenantId);
        keepEmployee(employee);
      }
      scheduleTokenRefresh();
    },

    async refreshEmployee() {
      try {
        const employee = buildEmployeeCopy(await employeesApi.getMe());
        // Signed out meanwhile: nothing to update.
        if (!get().isAuthenticated) return;
        keepEmployee(employee);
        set({ employee });
      } catch {
        // The previous copy stays.
      }
    },

    setTokens(accessToken, refreshToken) {
      set({ accessToken, refreshToken });
      void keepSessionTokens(accessToken, refreshToken);
    },

    setEmployee(partial) {
      const current = get().employee;
      if (!current) return;
      const employee: EmployeeCopy = { ...current, ...partial };
      keepEmployee(employee);
      set({ employee });
    },

    clearAuth() {
      cancelTokenRefresh();
      const timerWindow = inTimerWindow();
      if (timerWindow) {
        void forgetTokens();
        forgetLocal(TENANT_KEY);
        forgetLocal(EMPLOYEE_KEY);
        invoke("stop_activity_monitor").catch(() => undefined);
      }
      set({ ...SIGNED_OUT });
      if (timerWindow) emit("auth-logout", {}).catch(() => undefined);
    },
  };
});

connectSession({
  snapshot: () => {
    const { accessToken, refreshToken, tenantId, isAuthenticated } = useAuthStore.getState();
    return { accessToken, refreshToken, tenantId, isAuthenticated };
  },
  refreshTokens: () => useAuthStore.getState().refreshTokens(),
  // A refused request in the dashboard leaves its copy of the session alone:
  // the timer window owns the session, and when it really ends there, its
  // `auth-logout` closes the dashboard.
  clearAuth: () => {
    if (inTimerWindow()) useAuthStore.getState().clearAuth();
  },
});

async function refreshRestoredSession(): Promise<void> {
  const outcome = await refreshOnce();
  if (outcome === "ok") scheduleTokenRefresh(DEFAULT_REFRESH_DELAY_MS);
  else if (outcome === "unreachable") scheduleTokenRefresh(RETRY_REFRESH_DELAY_MS);
  else useAuthStore.getState().clearAuth();
}

// Restore at start (timer window): a complete kept session is used as it is
// until its first refresh answers: "ok" schedules the next refresh, an
// unreachable service retries in 60 s, a refusal signs out. Answers whether a
// session was restored; the first refresh goes on in the background.
export async function restoreKeptSession(): Promise<boolean> {
  if (!inTimerWindow()) return false;
  const kept = await readKeptSession();
  if (!kept) return false;
  const employee = parseKeptEmployee(kept.employeeJson);
  if (!employee) return false;
  // A sign-in that finished while the credential store was read wins.
  if (useAuthStore.getState().accessToken) return false;
  useAuthStore.setState({
    accessToken: kept.accessToken,
    refreshToken: kept.refreshToken,
    tenantId: kept.tenantId,
    employee,
    isAuthenticated: true,
  });
  refreshRestoredSession().catch((error: unknown) => {
    console.error("[auth] the first refresh of the restored session failed:", error);
  });
  return true;
}

// Settles once the kept session has been looked at (restored or not), so the
// timer window can choose between the login page and the bar.
export const sessionRestored: Promise<boolean> = restoreKeptSession().catch(() => false);
