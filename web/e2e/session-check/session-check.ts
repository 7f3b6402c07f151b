/// <reference lib="dom" />
/// <reference lib="dom.iterable" />
/// <reference types="vite/client" />
// A test page for the end-to-end checks: a bare sign-in form over the real
// session store and service client, built only for the checks (never part of
// the program). It hands the store and the client to the check through
// `window.__sessionCheck` so the check can make requests mid-session.
import i18n from "i18next";

import { apiClient } from "../../src/api/client";
import { isNetworkFailure } from "../../src/api/api-error";
import { translationsReady } from "../../src/i18n/i18n";
import { connectBridge } from "../../src/native/bridge";
import { useAuthStore } from "../../src/stores/auth-store";
import { useConnectivityStore } from "../../src/api/connectivity-store";

connectBridge();

const root = document.getElementById("check") as HTMLElement;

function field(id: string, labelKey: string, type: string): HTMLInputElement {
  const label = document.createElement("label");
  label.htmlFor = id;
  label.textContent = i18n.t(`auth:${labelKey}`);
  const input = document.createElement("input");
  input.id = id;
  input.type = type;
  root.append(label, input);
  return input;
}

function button(text: string): HTMLButtonElement {
  const b = document.createElement("button");
  b.type = "submit";
  b.textContent = text;
  return b;
}

async function render(): Promise<void> {
  await translationsReady;
  await i18n.loadNamespaces("auth");
  const heading = document.createElement("h1");
  heading.textContent = i18n.t("auth:welcomeBack");
  const form = document.createElement("form");
  root.append(heading);
  const email = field("email", "emailLabel", "email");
  const password = field("password", "passwordLabel", "password");
  const code = field("code", "verificationCode", "text");
  code.hidden = true;
  const submit = button(i18n.t("auth:signIn"));
  const status = document.createElement("p");
  status.setAttribute("role", "status");
  form.append(email, password, code, submit);
  root.append(form, status);

  let challenge: string | null = null;
  form.addEventListener("submit", (event) => {
    event.preventDefault();
    status.textContent = i18n.t("auth:signingIn");
    const store = useAuthStore.getState();
    const step = challenge
      ? store.verifyTwoFactor({ challenge_token: challenge, code: code.value.replace(/\s/g, "") }).then(() => "success")
      : store.login(email.value, password.value).then((result) => {
          if (result.kind === "success") return "success";
          challenge = result.challenge_token;
          code.hidden = false;
          return "challenge";
        });
    step.then(
      (outcome) => {
        status.textContent =
          outcome === "success" ? `Signed in as ${useAuthStore.getState().employee?.name ?? "?"}` : "Two-factor code needed";
      },
      (error: unknown) => {
        status.textContent = error instanceof Error ? error.message : i18n.t("auth:loginFailed");
      },
    );
  });
}

Object.assign(window, {
  __sessionCheck: { apiClient, isNetworkFailure, useAuthStore, useConnectivityStore },
});

void render();
