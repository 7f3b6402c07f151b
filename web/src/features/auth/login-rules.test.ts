import { describe, expect, it } from "vitest";

import { ApiError, TransportError } from "../../api/api-error";
import { backupCodesText } from "../../domains/two-factor/rules/backup-codes-file";
import {
  acceptCodeInput,
  canSubmitEnrolment,
  canSubmitTwoFactor,
  signInFailureText,
  twoFactorAnswer,
  validateSignIn,
} from "./login-rules";

describe("sign-in validation", () => {
  it.each([
    { email: "", password: "", errors: { email: "emailInvalid", password: "passwordRequired" } },
    { email: "ana@larkspur", password: "x", errors: { email: "emailInvalid" } },
    { email: " ana@larkspur.example ", password: "", errors: { password: "passwordRequired" } },
    { email: "ana@larkspur.example", password: " ", errors: {} },
  ])("$email / '$password'", ({ email, password, errors }) => {
    expect(validateSignIn({ email, password })).toEqual(errors);
  });

  it.each([
    { error: new ApiError("Invalid credentials", 401), text: "t:invalidCredentials" },
    { error: new ApiError("Your account is suspended", 403), text: "Your account is suspended" },
    { error: new TransportError(""), text: "t:loginFailed" },
    { error: "thrown text", text: "t:loginFailed" },
  ])("tells a refused sign-in as $text", ({ error, text }) => {
    expect(signInFailureText(error, (key) => `t:${key}`)).toBe(text);
  });
});

describe("two-factor codes", () => {
  it.each([
    { mode: "code", text: "246810", ok: true, sent: { code: "246810" } },
    { mode: "code", text: "246 810", ok: true, sent: { code: "246810" } },
    { mode: "code", text: "24681", ok: false },
    { mode: "backup", text: "  LARK-SPUR ", ok: true, sent: { backup_code: "LARK-SPUR" } },
    { mode: "backup", text: "LARK-SP", ok: false },
    { mode: "backup", text: "LARK-SPU", ok: true, sent: { backup_code: "LARK-SPU" } },
    { mode: "backup", text: "        ", ok: false },
  ] as const)("$mode '$text'", ({ mode, text, ok, ...rest }) => {
    expect(canSubmitTwoFactor(mode, text)).toBe(ok);
    if ("sent" in rest) expect(twoFactorAnswer(mode, text)).toEqual(rest.sent);
  });

  it("lets a code field hold six characters besides white space, and an enrolment code only digits", () => {
    expect([acceptCodeInput("123 456"), acceptCodeInput("1234567"), acceptCodeInput(" 12 34 56 ")]).toEqual([true, false, true]);
    expect([canSubmitEnrolment("123 456"), canSubmitEnrolment("12345a"), canSubmitEnrolment("12345")]).toEqual([true, false, false]);
  });
});

describe("the backup-codes file", () => {
  it("names the account and the time, then one code per line, each line ended", () => {
    const text = backupCodesText("nikola@larkspur.example", ["LARK-SPUR", "WREN-0001"], new Date(Date.UTC(2026, 2, 2, 9, 30)));
    expect(text).toBe(
      "Corvane — backup codes for nikola@larkspur.example\n" +
        "Generated 2026-03-02T09:30:00.000Z\n" +
        "Each code is single-use. Store them somewhere safe.\n" +
        "\n" +
        "LARK-SPUR\n" +
        "WREN-0001\n",
    );
  });
});
