import { renderHook } from "@testing-library/react";
import { describe, expect, it } from "vitest";

import { envelope } from "../../../api/testing/fake-http";
import { useToastStore } from "../../../ui/toast/toast-store";
import { served, serviceTestEnv } from "../../../test/service-env";
import { useApplyWizardRepository } from "./use-apply-wizard-repository";
import type { RepositoryChoice } from "./wizard-state";

const env = serviceTestEnv({ fallback: (r) => (served(r).endsWith("/new") ? { status: 422, body: { message: "Name already taken" } } : envelope(null)) });
const { writes, wrapper } = env;
const toasts = () => useToastStore.getState().toasts.map((t) => [t.type, t.message]);

const LINK: RepositoryChoice = { kind: "link", installation_id: "41", repository_id: "9002", full_name: "acme/api" };
const CREATE: RepositoryChoice = { kind: "create", installation_id: "41", name: "docs", private: true, description: "" };

describe("useApplyWizardRepository", () => {
  it.each([
    { name: "links the chosen repository", id: "p1", choice: LINK, sent: [["POST /projects/p1/repositories", { installation_id: 41, repository_id: 9002 }]], toast: ["success", "Repositories saved"] },
    {
      name: "reports the service's refusal of a new repository",
      id: "p1",
      choice: CREATE,
      sent: [["POST /projects/p1/repositories/new", { installation_id: 41, name: "docs", private: true, description: null }]],
      toast: ["error", "The project was created, but the repository was not added: Name already taken. You can try again on the project's Team tab."],
    },
    {
      name: "fails at once without a project",
      id: null,
      choice: LINK,
      sent: [],
      toast: ["error", "The project was created, but the repository was not added: The repositories could not be saved. You can try again on the project's Team tab."],
    },
  ])("$name", async ({ id, choice, sent, toast }) => {
    const { result } = renderHook(() => useApplyWizardRepository(), { wrapper });
    await result.current(id, choice);
    expect(writes()).toEqual(sent);
    expect(toasts()).toEqual([toast]);
  });
});
