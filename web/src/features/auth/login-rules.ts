// The rules of the login form as pure functions: what counts as a valid
// sign-in, a two-factor code and a backup code, and how each is sent. Codes
// are compared without white space, so "123 456" is the code 123456; a
// backup code is sent trimmed. Pure.
import { z } from "zod/mini";

export const LOGIN_TOAST_MS = 6000;
export const CODE_LENGTH = 6;
export const BACKUP_CODE_MIN = 8;
export const BACKUP_CODE_MAX = 12;
export const REMEMBERED_EMAIL_KEY = "corvane_remembered_email";

// Messages are translation keys of the `auth` namespace.
export const signInSchema = z.object({
  email: z.string().check(z.trim(), z.email("emailInvalid")),
  password: z.string().check(z.minLength(1, "passwordRequired")),
});

export type SignInValues = z.infer<typeof signInSchema>;
export type SignInErrors = Partial<Record<keyof SignInValues, string>>;

export function validateSignIn(values: SignInValues): SignInErrors {
  const parsed = signInSchema.safeParse(values);
  if (parsed.success) return {};
  const errors: SignInErrors = {};
  for (const issue of parsed.error.issues) {
    const key = issue.path[0];
    if ((key === "email" || key === "password") && !errors[key]) errors[key] = issue.message;
  }
  return errors;
}

export function withoutWhiteSpace(text: string): string {
  return text.replace(/\s+/g, "");
}

// A code field holds at most six characters that are not white space, so
// the two halves of a code may be typed apart.
export function acceptCodeInput(text: string): boolean {
  return withoutWhiteSpace(text).length <= CODE_LENGTH;
}

export type TwoFactorMode = "code" | "backup";

export function canSubmitTwoFactor(mode: TwoFactorMode, text: string): boolean {
  if (mode === "code") return withoutWhiteSpace(text).length === CODE_LENGTH;
  return text.trim().length >= BACKUP_CODE_MIN;
}

export function twoFactorAnswer(mode: TwoFactorMode, text: string): { code: string } | { backup_code: string } {
  return mode === "code" ? { code: withoutWhiteSpace(text) } : { backup_code: text.trim() };
}

export function canSubmitEnrolment(text: string): boolean {
  return /^\d{6}$/.test(withoutWhiteSpace(text));
}

// The service's refusal of a sign-in, in the user's words.
export function signInFailureText(error: unknown, t: (key: string) => string): string {
  const message = error instanceof Error ? error.message : "";
  if (message === "Invalid credentials") return t("invalidCredentials");
  return message !== "" ? message : t("loginFailed");
}

export { errorMessage as failureText } from "../../api/api-error";
