import { render, screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeAll, beforeEach, describe, expect, it, vi, type Mock } from "vitest";

import { ApiError } from "../../api/api-error";
import { authApi } from "../../api/resources/auth";
import "../../test/cleanup";
import { loadTestTranslations } from "../../test/test-i18n";
import { useAuthStore, type AuthState } from "../../stores/auth-store";
import { useToastStore } from "../../ui/toast/toast-store";
import { useLoginFlow } from "./login-flow";
import { LoginPage } from "./login-page";
import { REMEMBERED_EMAIL_KEY } from "./login-rules";

vi.setConfig({ testTimeout: 20_000 });
vi.mock("qrcode", () => ({ default: { toDataURL: vi.fn(async () => "data:image/png;base64,AAAA") } }));

beforeAll(() => loadTestTranslations("en"));

const original: AuthState = useAuthStore.getState();
let onSignedIn: Mock<() => void>;

beforeEach(() => {
  onSignedIn = vi.fn<() => void>();
  useLoginFlow.getState().finish();
  useToastStore.setState({ toasts: [] });
});

afterEach(() => {
  useAuthStore.setState(original, true);
  localStorage.clear();
  vi.restoreAllMocks();
});

function actions(over: Partial<AuthState>): void {
  useAuthStore.setState(over);
}

const toasts = () => useToastStore.getState().toasts.map((t) => [t.type, t.message, t.duration]);

async function signIn(email: string, password: string) {
  const user = userEvent.setup();
  render(<LoginPage onSignedIn={onSignedIn} />);
  const emailField = screen.getByLabelText("Email");
  await user.clear(emailField);
  if (email) await user.type(emailField, email);
  if (password) await user.type(screen.getByLabelText("Password"), password);
  await user.click(screen.getByRole("button", { name: "Sign In" }));
  return user;
}

describe("signing in", () => {
  it("opens with the cursor in the e-mail field", () => {
    render(<LoginPage onSignedIn={onSignedIn} />);
    expect(screen.getByLabelText("Email")).toHaveFocus();
  });

  it("says what is wrong with the fields and asks nothing of the service", async () => {
    const login = vi.fn();
    actions({ login });
    await signIn("ana@", "");
    expect(screen.getByText("Please enter a valid email address")).toBeInTheDocument();
    expect(screen.getByText("Password is required")).toBeInTheDocument();
    expect(login).not.toHaveBeenCalled();
  });

  it("forgets the remembered e-mail once the credentials are accepted, even when a second factor follows", async () => {
    localStorage.setItem(REMEMBERED_EMAIL_KEY, "nikola@larkspur.example");
    actions({ login: vi.fn(async () => ({ kind: "two-factor-required" as const, challenge_token: "ch-1" })) });
    const user = userEvent.setup();
    render(<LoginPage onSignedIn={onSignedIn} />);
    expect(screen.getByLabelText("Email")).toHaveValue("nikola@larkspur.example");
    const remember = screen.getByRole("checkbox", { name: "Remember me" });
    expect(remember).toBeChecked();
    await user.click(remember);
    await user.type(screen.getByLabelText("Password"), "corvane-demo");
    await user.click(screen.getByRole("button", { name: "Sign In" }));
    await screen.findByRole("heading", { name: "Two-factor verification" });
    expect(localStorage.getItem(REMEMBERED_EMAIL_KEY)).toBeNull();
    expect(onSignedIn).not.toHaveBeenCalled();
  });

  it("keeps the remembered e-mail after a wrong password and shows the refusal for six seconds", async () => {
    localStorage.setItem(REMEMBERED_EMAIL_KEY, "ana@larkspur.example");
    actions({
      login: vi.fn(async () => {
        throw new ApiError("Invalid credentials", 401);
      }),
    });
    const user = userEvent.setup();
    render(<LoginPage onSignedIn={onSignedIn} />);
    await user.click(screen.getByRole("checkbox", { name: "Remember me" }));
    await user.type(screen.getByLabelText("Password"), "wrong");
    await user.click(screen.getByRole("button", { name: "Sign In" }));
    await waitFor(() => expect(toasts()).toEqual([["error", "Invalid email or password.", 6000]]));
    expect(localStorage.getItem(REMEMBERED_EMAIL_KEY)).toBe("ana@larkspur.example");
    expect(screen.getByLabelText("Password")).toHaveValue("wrong");
  });

  it("remembers the e-mail when asked and hands over to the bar on success", async () => {
    const login = vi.fn(async () => ({ kind: "success" as const }));
    actions({ login });
    const user = userEvent.setup();
    render(<LoginPage onSignedIn={onSignedIn} />);
    expect(screen.getByRole("checkbox", { name: "Remember me" })).not.toBeChecked();
    await user.click(screen.getByRole("checkbox", { name: "Remember me" }));
    await user.type(screen.getByLabelText("Email"), " ana@larkspur.example");
    await user.type(screen.getByLabelText("Password"), "corvane-demo");
    await user.click(screen.getByRole("button", { name: "Sign In" }));
    await waitFor(() => expect(onSignedIn).toHaveBeenCalledTimes(1));
    expect(login).toHaveBeenCalledWith("ana@larkspur.example", "corvane-demo");
    expect(localStorage.getItem(REMEMBERED_EMAIL_KEY)).toBe("ana@larkspur.example");
  });
});

describe("the second factor", () => {
  beforeEach(() => actions({ login: vi.fn(async () => ({ kind: "two-factor-required" as const, challenge_token: "ch-1" })) }));

  it("sends a code typed in two halves as six digits", async () => {
    const verifyTwoFactor = vi.fn(async () => undefined);
    actions({ verifyTwoFactor });
    const user = await signIn("nikola@larkspur.example", "corvane-demo");
    const verify = await screen.findByRole("button", { name: "Verify and sign in" });
    await user.type(screen.getByLabelText("Verification code"), "246 8101");
    expect(screen.getByLabelText("Verification code")).toHaveValue("246 810");
    await user.click(verify);
    await waitFor(() => expect(onSignedIn).toHaveBeenCalled());
    expect(verifyTwoFactor).toHaveBeenCalledWith({ challenge_token: "ch-1", code: "246810" });
  });

  it("takes a backup code of 8 to 12 characters, trimmed", async () => {
    const verifyTwoFactor = vi.fn(async () => {
      throw new ApiError("", 401);
    });
    actions({ verifyTwoFactor });
    const user = await signIn("nikola@larkspur.example", "corvane-demo");
    await user.click(await screen.findByRole("button", { name: "Use a backup code" }));
    const field = screen.getByLabelText("Backup code");
    const verify = screen.getByRole("button", { name: "Verify and sign in" });
    await user.type(field, " LARK-SP");
    expect(verify).toBeDisabled();
    await user.type(field, "U");
    expect(verify).toBeEnabled();
    await user.type(field, "R-0000");
    expect(field).toHaveValue(" LARK-SPUR-0");
    await user.click(verify);
    await waitFor(() => expect(toasts()).toEqual([["error", "Invalid code. Try again.", 6000]]));
    expect(verifyTwoFactor).toHaveBeenCalledWith({ challenge_token: "ch-1", backup_code: "LARK-SPUR-0" });
    await user.click(screen.getByRole("button", { name: "Cancel" }));
    expect(screen.getByRole("heading", { name: "Welcome back" })).toBeInTheDocument();
    expect(useLoginFlow.getState().challenge).toBeNull();
  });
});

describe("a forced enrolment", () => {
  it("shows the QR, confirms the first code, and holds the login page until the codes are saved", async () => {
    actions({
      login: vi.fn(async () => ({ kind: "two-factor-enrollment-required" as const, challenge_token: "ch-2" })),
      forcedEnrollAndLogin: vi.fn(async () => {
        useAuthStore.setState({ isAuthenticated: true });
        return { backup_codes: ["LARK-SPUR", "WREN-0001"] };
      }),
    });
    const enrol = vi
      .spyOn(authApi, "enrollTwoFactorWithChallenge")
      .mockResolvedValue({ otpauth_uri: "otpauth://totp/Corvane:x?secret=ABC", secret: "ABC" });
    const user = await signIn("new@larkspur.example", "corvane-demo");
    await screen.findByRole("heading", { name: "Set up two-factor" });
    expect(enrol).toHaveBeenCalledWith("ch-2");
    await screen.findByRole("img", { name: "QR code for your authenticator app" });
    await user.click(screen.getByRole("button", { name: "Can't scan? Enter the key manually" }));
    expect(screen.getByText("ABC")).toBeInTheDocument();

    await user.type(screen.getByLabelText("Verification code"), "246810");
    await user.click(screen.getByRole("button", { name: "Verify and sign in" }));
    await screen.findByText("Save these codes — you won't see them again.");
    expect(screen.getAllByRole("listitem").map((li) => li.textContent)).toEqual(["LARK-SPUR", "WREN-0001"]);
    expect(useLoginFlow.getState().holdsLoginPage).toBe(true);
    expect(onSignedIn).not.toHaveBeenCalled();

    await user.click(screen.getByRole("button", { name: "I've saved them" }));
    expect(onSignedIn).toHaveBeenCalledTimes(1);
    expect(useLoginFlow.getState().holdsLoginPage).toBe(false);
  });

  it("tells when the enrolment cannot start", async () => {
    actions({ login: vi.fn(async () => ({ kind: "two-factor-enrollment-required" as const, challenge_token: "ch-3" })) });
    vi.spyOn(authApi, "enrollTwoFactorWithChallenge").mockRejectedValue(new ApiError("", 500));
    await signIn("new@larkspur.example", "corvane-demo");
    await waitFor(() => expect(toasts()).toEqual([["error", "Could not start enrollment", 6000]]));
    expect(screen.getByText("Loading QR…")).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "Verify and sign in" })).toBeDisabled();
  });
});

describe("a forgotten password", () => {
  it("sends the trimmed address and says where the link went", async () => {
    const forgot = vi.spyOn(authApi, "forgotPassword").mockResolvedValue({});
    const user = userEvent.setup();
    render(<LoginPage onSignedIn={onSignedIn} />);
    await user.type(screen.getByLabelText("Email"), "  ana@larkspur.example ");
    await user.click(screen.getByRole("button", { name: "Forgot password?" }));
    expect(screen.getByRole("heading", { name: "Reset your password" })).toBeInTheDocument();
    await user.click(screen.getByRole("button", { name: "Send reset link" }));
    await screen.findByRole("heading", { name: "Check your email" });
    expect(forgot).toHaveBeenCalledWith("ana@larkspur.example");
    expect(screen.getByText(/If an account exists for ana@larkspur.example,/)).toBeInTheDocument();
    await user.click(screen.getByRole("button", { name: "Back to sign in" }));
    expect(screen.getByRole("heading", { name: "Welcome back" })).toBeInTheDocument();
  });

  it("keeps the button disabled without an address", async () => {
    const user = userEvent.setup();
    render(<LoginPage onSignedIn={onSignedIn} />);
    await user.click(screen.getByRole("button", { name: "Forgot password?" }));
    expect(screen.getByRole("button", { name: "Send reset link" })).toBeDisabled();
  });
});
