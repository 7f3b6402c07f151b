// One pass of an invoice generator: the chargeable groups in turn, each
// invoice created and then its records marked billed, before the next group
// starts. A record whose patch failed stays held against the invoice already
// made for as long as the hook lives, so a second run only retries its patch
// and never bills it on a new invoice. Each generator passes what differs:
// its groups' records, its request bodies and patches, and its texts.
import { useRef, useState } from "react";

import { toast } from "../../../ui/toast/toast-store";
import { isBillingNotReady, refusalMessage } from "../failure";
import { defaultDueDate, utcToday, type DraftInvoiceBody } from "../invoice-draft";
import { billedPatch, createdInvoiceOf, planGroup, runOutcome, type CreatedInvoice } from "./support-generation";

export type GenerationRunTexts = {
  notReady: () => string;
  madeNumbers: (numbers: string) => string;
  created: (count: number) => string;
  partial: (created: number, failed: number) => string;
  failed: () => string;
};

export type GenerationRunSpec<G, T extends { id: string }> = {
  isChargeable: (group: G) => boolean;
  // The group's records that go on its invoice.
  billedItems: (group: G) => T[];
  clientIdOf: (group: G) => string;
  body: (group: G, items: readonly T[], dates: { issueDate: string; dueDate: string }) => DraftInvoiceBody;
  create: (body: DraftInvoiceBody) => Promise<unknown>;
  patch: (item: T, data: Record<string, string>) => Promise<unknown>;
  // Held records are keyed by this prefix and their id, so one hook may
  // serve several kinds of record without mixing their holds.
  heldPrefix?: string;
  failureLog: string;
  texts: GenerationRunTexts;
};

export function useGenerationRun<G, T extends { id: string }>(spec: GenerationRunSpec<G, T>) {
  const { texts } = spec;
  const prefix = spec.heldPrefix ?? "";
  const [running, setRunning] = useState(false);
  const runningRef = useRef(false);
  const held = useRef(new Map<string, CreatedInvoice>());
  const [heldCount, setHeldCount] = useState(0);
  const keyOf = (item: T) => `${prefix}${item.id}`;

  // Marks the records billed on the invoice; the ones that failed are held.
  const patchAll = async (invoice: CreatedInvoice, items: readonly T[]): Promise<unknown> => {
    const now = new Date();
    const results = await Promise.allSettled(items.map((item) => spec.patch(item, billedPatch(invoice, now))));
    let failure: unknown = null;
    results.forEach((result, at) => {
      const item = items[at];
      if (!item) return;
      if (result.status === "fulfilled") held.current.delete(keyOf(item));
      else {
        held.current.set(keyOf(item), invoice);
        failure ??= result.reason;
      }
    });
    return failure;
  };

  const runGroup = async (group: G, made: string[]): Promise<unknown> => {
    const plan = planGroup(spec.billedItems(group), held.current, keyOf);
    let failure: unknown = null;
    for (const entry of plan.retry) failure = (await patchAll(entry.invoice, entry.items)) ?? failure;
    if (plan.fresh.length === 0) return failure;
    let invoice: CreatedInvoice;
    try {
      const body = spec.body(group, plan.fresh, { issueDate: utcToday(), dueDate: defaultDueDate() });
      invoice = createdInvoiceOf(await spec.create(body));
    } catch (error) {
      return error;
    }
    made.push(invoice.number || invoice.id);
    return (await patchAll(invoice, plan.fresh)) ?? failure;
  };

  // Runs every chargeable group; true when the dialog may close.
  const run = async (groups: readonly G[]): Promise<boolean> => {
    if (runningRef.current) return false;
    runningRef.current = true;
    setRunning(true);
    let created = 0;
    let failed = 0;
    const made: string[] = [];
    try {
      for (const group of groups.filter(spec.isChargeable)) {
        const failure = await runGroup(group, made);
        if (failure === null) {
          created += 1;
          continue;
        }
        failed += 1;
        console.error(spec.failureLog, spec.clientIdOf(group), failure);
        const said = isBillingNotReady(failure) ? texts.notReady() : refusalMessage(failure);
        if (said) toast.error(said);
      }
    } finally {
      runningRef.current = false;
      setRunning(false);
      setHeldCount([...held.current.keys()].filter((key) => key.startsWith(prefix)).length);
    }
    // The result names the invoices made, so a partial run is never mistaken
    // for nothing done.
    const say = (show: (message: string, title?: string) => string, main: string) =>
      made.length > 0 ? show(texts.madeNumbers(made.join(", ")), main) : show(main);
    const outcome = runOutcome(created, failed);
    if (outcome === "all_created") say(toast.success, texts.created(created));
    else if (outcome === "partial") say(toast.warning, texts.partial(created, failed));
    else say(toast.error, texts.failed());
    return outcome !== "none_created";
  };

  return { run, running, heldCount, isHeld: (id: string) => held.current.has(`${prefix}${id}`) };
}
