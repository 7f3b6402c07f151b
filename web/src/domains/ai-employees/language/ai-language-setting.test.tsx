import { screen, waitFor } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { describe, expect, it, vi } from "vitest";

import { envelope } from "../../../api/testing/fake-http";
import { list, serviceTestEnv, signInAs, toastMessages } from "../../../test/service-env";
import { AiLanguageSetting } from "./ai-language-setting";

vi.setConfig({ testTimeout: 20_000 });
const env = serviceTestEnv();
const editor = { id: "me", access_level: 5, effective_permissions: { "workspace_settings.general.own_team": "edit" } };

function renderCard(aiLanguage: unknown, user: Record<string, unknown> = editor) {
  env.routes["GET /company-settings"] = list([{ _id: "cs1", ai_language: aiLanguage }]);
  env.routes["PATCH /company-settings/cs1"] = (r) => envelope({ _id: "cs1", ...(r.json as object) });
  signInAs(user);
  env.render(<AiLanguageSetting />);
}

const select = () => screen.findByRole("button", { name: /Language of AI employees/ });

describe("the AI language card", () => {
  it.each([
    ["auto, sent as null, from English", "en", "Automatic", null],
    ["English, from automatic", null, "English", "en"],
    ["Bulgarian, from a missing value", undefined, "Български", "bg"],
  ])("saves %s", async (_, stored, option, sent) => {
    renderCard(stored);
    await waitFor(async () => expect(await select()).toBeEnabled());
    await userEvent.click(await select());
    await userEvent.click(screen.getByRole("option", { name: option }));
    await waitFor(() => expect(env.writes()).toEqual([["PATCH /company-settings/cs1", { ai_language: sent }]]));
    expect(toastMessages()).toContain("Saved.");
  });

  it("shows Automatic for a null value and sends nothing when it is chosen again", async () => {
    renderCard(null);
    await waitFor(async () => expect(await select()).toBeEnabled());
    expect(await select()).toHaveTextContent("Automatic");
    await userEvent.click(await select());
    await userEvent.click(screen.getByRole("option", { name: "Automatic" }));
    expect(env.writes()).toEqual([]);
  });

  it("is shown but disabled for a user who may only view the general settings", async () => {
    renderCard("bg", { id: "me", access_level: 5, effective_permissions: { "workspace_settings.general.own_team": "view" } });
    await waitFor(async () => expect(await select()).toHaveTextContent("Български"));
    expect(await select()).toBeDisabled();
  });

  it("shows the service's message when the save fails", async () => {
    renderCard(null);
    env.routes["PATCH /company-settings/cs1"] = () => ({ status: 400, body: { message: "Settings are locked" } });
    await waitFor(async () => expect(await select()).toBeEnabled());
    await userEvent.click(await select());
    await userEvent.click(screen.getByRole("option", { name: "English" }));
    await waitFor(() => expect(toastMessages()).toContain("Settings are locked"));
  });
});
