// A change that takes several requests, written down as a plan before any of
// them is sent: an ordered list of steps, each building its request from the
// ids the earlier steps produced. Running it stops at the first failure and
// says which step failed and what was already created, so a retry can run
// only the steps still missing with those ids, and never creates a second
// record where the first one already exists.

export type PlanMethod = "POST" | "PATCH" | "PUT" | "DELETE";

export type PlanRequest = { method: PlanMethod; path: string; body?: unknown };

/** The ids produced so far, by the name each producing step gave its id. */
export type PlanIds = Readonly<Record<string, string>>;

export type PlanStep = {
  /** Names the step to the user and in the progress record; unique in a plan. */
  name: string;
  request: (ids: PlanIds) => PlanRequest;
  /** When false for the ids at hand, the step is passed over (and counts as done). */
  when?: (ids: PlanIds) => boolean;
  /** The id this step produces, read from its reply: a reply without one fails the step. */
  produces?: { id: string; from: (reply: unknown) => string | null | undefined; optional?: boolean };
};

export type RequestPlan = readonly PlanStep[];

/** Sends one request and resolves with the reply's data, or rejects. */
export type PlanClient = (request: PlanRequest) => Promise<unknown>;

/** What a run has achieved: the steps done and the ids they produced. */
export type PlanProgress = { done: readonly string[]; ids: PlanIds };

export const NO_PROGRESS: PlanProgress = { done: [], ids: {} };

export type PlanOutcome =
  | { ok: true; progress: PlanProgress }
  | { ok: false; failedStep: string; error: unknown; progress: PlanProgress };

/** The failure of a step whose reply carried no id although one was needed. */
export class MissingIdError extends Error {
  constructor(readonly step: string) {
    super(`The reply of step "${step}" carried no id`);
    this.name = "MissingIdError";
  }
}

/**
 * Runs the steps not yet done, in order, against the client. A step that
 * fails ends the run: the outcome names it and carries the progress made, to
 * be handed back to a later run of the same plan.
 */
export async function runPlan(plan: RequestPlan, client: PlanClient, from: PlanProgress = NO_PROGRESS): Promise<PlanOutcome> {
  const done = [...from.done];
  const ids: Record<string, string> = { ...from.ids };
  const progress = (): PlanProgress => ({ done: [...done], ids: { ...ids } });
  for (const step of plan) {
    if (done.includes(step.name)) continue;
    if (step.when && !step.when(ids)) {
      done.push(step.name);
      continue;
    }
    try {
      const reply = await client(step.request(ids));
      if (step.produces) {
        const id = step.produces.from(reply);
        if (id) ids[step.produces.id] = id;
        else if (!step.produces.optional) throw new MissingIdError(step.name);
      }
      done.push(step.name);
    } catch (error) {
      return { ok: false, failedStep: step.name, error, progress: progress() };
    }
  }
  return { ok: true, progress: progress() };
}
