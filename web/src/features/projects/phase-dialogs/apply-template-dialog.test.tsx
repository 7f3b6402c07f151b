import { screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { beforeEach, describe, expect, it, vi } from "vitest";

import { envelope, type FakeReply } from "../../../api/testing/fake-http";
import { useToastStore } from "../../../ui/toast/toast-store";
import { list, serviceTestEnv } from "../../../test/service-env";
import { ApplyTemplateDialog, type ApplyTemplateDialogProps } from "./apply-template-dialog";

vi.setConfig({ testTimeout: 20_000 });

const PRESETS = [
  {
    _id: "pre-web",
    name: "Website",
    description: "Pages, design and launch",
    category: "software",
    nominal_duration_days: 30,
    milestones: [
      { title: "Discovery", start_pct: 0, end_pct: 0.5, tasks: [{ title: "Interviews", estimated_hours: 8, priority: "high" }] },
      { title: "Build", start_pct: 0.5, end_pct: 1, tasks: [] },
    ],
  },
  { _id: "pre-brand", name: "Brand refresh", category: "design", milestones: [] },
];

const env = serviceTestEnv();
const { routes, writes } = env;
const toasts = () => useToastStore.getState().toasts.map((t) => [t.type, t.message]);

beforeEach(() => {
  routes["GET /project-presets"] = list(PRESETS);
  routes["POST /project-presets/apply"] = () => envelope({ milestones_created: 2, tasks_created: 1 });
});

const DATED = { projectStartDate: "2025-01-01", projectEndDate: "2025-01-31" };

function renderDialog(change: Partial<ApplyTemplateDialogProps> = {}) {
  const onClose = vi.fn();
  env.render(
    <ApplyTemplateDialog open onClose={onClose} projectId="p1" existingMilestones={1} existingTasks={4} canSetWindow {...DATED} {...change} />,
  );
  return onClose;
}

const dialog = () => screen.getByRole("dialog", { name: "Start from a template" });

async function reviewWebsite() {
  await userEvent.click(await screen.findByRole("button", { name: /Website/ }));
  await userEvent.click(screen.getByRole("button", { name: "Continue" }));
  await screen.findByRole("button", { name: "Add to project" });
}

describe("applying a template", () => {
  it("sends the reviewed rows of a dated project without its dates, and a task whose hours were cleared without hours", async () => {
    const onClose = renderDialog();
    expect(dialog()).toHaveTextContent("This project already has 1 milestones and 4 tasks.");
    await reviewWebsite();
    expect(dialog()).toHaveTextContent("2 milestones · 1 tasks");
    await userEvent.clear(screen.getByRole("spinbutton", { name: "Estimated hours" }));
    await userEvent.click(screen.getByRole("button", { name: "Add to project" }));
    await waitFor(() => expect(onClose).toHaveBeenCalledTimes(1));
    expect(writes()).toEqual([
      [
        "POST /project-presets/apply",
        {
          project_id: "p1",
          preset_id: "pre-web",
          preset_name: "Website",
          milestones: [
            {
              title: "Discovery",
              start_date: "2025-01-01",
              due_date: "2025-01-16",
              tasks: [{ title: "Interviews", priority: "high", start_date: "2025-01-01", due_date: "2025-01-16" }],
            },
            { title: "Build", start_date: "2025-01-16", due_date: "2025-01-31" },
          ],
        },
      ],
    ]);
    expect(toasts()).toEqual([["success", "Added 2 milestones and 1 tasks"]]);
  });

  it.each<[string, FakeReply, string[], boolean]>([
    ["a structure warning instead of the success line", envelope({ milestones_created: 2, tasks_created: 1, structure_warning: "Build ends after the project" }), ["warning", "Build ends after the project"], true],
    ["the service's own refusal, staying on the review", { status: 409, body: { message: "The project is archived" } }, ["error", "The project is archived"], false],
  ])("shows %s", async (_case, reply, toast, closes) => {
    routes["POST /project-presets/apply"] = () => reply;
    const onClose = renderDialog();
    await reviewWebsite();
    await userEvent.click(screen.getByRole("button", { name: "Add to project" }));
    await waitFor(() => expect(toasts()).toEqual([toast]));
    expect(onClose).toHaveBeenCalledTimes(closes ? 1 : 0);
    if (!closes) expect(screen.getByRole("button", { name: "Add to project" })).toBeEnabled();
  });

  it("has nothing to add once every milestone is removed", async () => {
    renderDialog();
    await reviewWebsite();
    for (const title of ["Discovery", "Build"]) {
      await userEvent.click(within(screen.getByRole("region", { name: title })).getAllByRole("button", { name: "Remove" })[0]!);
    }
    expect(dialog()).toHaveTextContent("Nothing left to add — you removed every row.");
    expect(screen.getByRole("button", { name: "Add to project" })).toBeDisabled();
  });
});

describe("the pick step", () => {
  it("filters by category and holds Continue until a preset is chosen", async () => {
    renderDialog();
    await screen.findByRole("button", { name: /Website/ });
    expect(screen.getByRole("button", { name: "Continue" })).toBeDisabled();
    await userEvent.click(screen.getByRole("button", { name: "Design" }));
    expect(screen.queryByRole("button", { name: /Website/ })).not.toBeInTheDocument();
    expect(screen.getByRole("button", { name: /Brand refresh/ })).toBeInTheDocument();
  });

  it("keeps a project's own start and lets the end be set", async () => {
    renderDialog({ projectStartDate: "2025-03-03", projectEndDate: undefined });
    expect(dialog()).toHaveTextContent("this project has none yet");
    expect(screen.getByLabelText("Start date")).toBeDisabled();
    expect(screen.getByLabelText("End date")).toBeEnabled();
    await userEvent.click(await screen.findByRole("button", { name: /Website/ }));
    // The preset's 30 days from the project's start.
    expect(screen.getByLabelText("End date")).toHaveTextContent("Apr 1, 2025");
    await userEvent.click(screen.getByRole("button", { name: "Continue" }));
    await userEvent.click(await screen.findByRole("button", { name: "Add to project" }));
    await waitFor(() => expect(writes()).toHaveLength(1));
    expect(writes()[0]?.[1]).toMatchObject({ end_date: "2025-04-01" });
    expect(writes()[0]?.[1]).not.toHaveProperty("start_date");
  });

  it("lets one who may not set dates go on without any", async () => {
    renderDialog({ projectStartDate: undefined, projectEndDate: undefined, canSetWindow: false });
    expect(dialog()).toHaveTextContent("you cannot set them");
    await reviewWebsite();
    await userEvent.click(screen.getByRole("button", { name: "Add to project" }));
    await waitFor(() => expect(writes()).toHaveLength(1));
    expect(writes()[0]?.[1]).toEqual({
      project_id: "p1",
      preset_id: "pre-web",
      preset_name: "Website",
      milestones: [{ title: "Discovery", tasks: [{ title: "Interviews", priority: "high", estimated_hours: 8 }] }, { title: "Build" }],
    });
  });
});
