// `authApi`: sign-in, session refresh and two-factor calls. Sign-in, code
// verification, refresh, forgotten password and the two challenge calls go
// out without the session headers; the refresh carries the refresh token as
// its bearer instead.
import { apiClient } from "../client";
import { seg } from "../url";

export type TokensAnswer = { accessToken: string; refreshToken: string; tenantId: string };

const bare = { skipAuth: true } as const;

export type LogoutCredentials = { accessToken: string | null; tenantId: string | null };

export const authApi = {
  login: (body: { email: string; password: string; device_type: "app" }) =>
    apiClient.post<unknown>("/auth/login", body, bare),
  verifyTwoFactor: (body: { challenge_token: string; code?: string; backup_code?: string; device_type: "app" }) =>
    apiClient.post<unknown>("/auth/verify-2fa", body, bare),
  refresh: (refreshToken: string) =>
    apiClient.post<unknown>(
      "/auth/refresh",
      { refreshToken },
      { skipAuth: true, customHeaders: { Authorization: `Bearer ${refreshToken}` } },
    ),
  // The caller hands the credentials over explicitly: the session is usually
  // cleared before this request is built.
  logout: (refreshToken: string | null, credentials: LogoutCredentials) => {
    const customHeaders: Record<string, string> = {};
    if (credentials.accessToken) customHeaders.Authorization = `Bearer ${credentials.accessToken}`;
    if (credentials.tenantId) customHeaders["x-tenant-id"] = credentials.tenantId;
    return apiClient.post<void>("/auth/logout", refreshToken ? { refresh_token: refreshToken } : {}, {
      skipAuth: true,
      customHeaders,
    });
  },
  forgotPassword: (email: string) => apiClient.post<unknown>("/auth/forgot-password", { email }, bare),
  getTwoFactorStatus: () => apiClient.get<unknown>("/auth/2fa/status"),
  enrollTwoFactorWithChallenge: (challengeToken: string) =>
    apiClient.post<{ otpauth_uri: string; secret: string }>(
      "/auth/2fa/enroll-with-challenge",
      { challenge_token: challengeToken },
      bare,
    ),
  verifyEnrollTwoFactorWithChallenge: (body: { challenge_token: string; code: string; device_type: "app" }) =>
    apiClient.post<unknown>("/auth/2fa/verify-enroll-with-challenge", body, bare),
  enrollTwoFactor: () => apiClient.post<{ otpauth_uri: string; secret: string }>("/auth/2fa/enroll"),
  verifyEnrollTwoFactor: (code: string) =>
    apiClient.post<{ backup_codes?: string[] }>("/auth/2fa/verify-enroll", { code }),
  disableTwoFactor: (password: string) => apiClient.post<unknown>("/auth/2fa/disable", { password }),
  regenerateBackupCodes: () => apiClient.post<{ backup_codes?: string[] }>("/auth/2fa/regenerate-backup-codes"),
  // Invites a person into the workspace; they set their password from the e-mail.
  invite: (body: { email: string; name: string; platformRole: "member"; role_id?: string; team_id?: string }) =>
    apiClient.post<unknown>("/auth/invite", body),
  adminDisableUserTwoFactor: (employeeId: string) =>
    apiClient.post<unknown>(`/auth/2fa/admin-disable/${seg(employeeId)}`),
};
