// How the support page turns its address into an open tab and record: the
// first present of `war_room`, `incident`, `change_request` is handled and
// removed, then `tab` and `client` go; each removal changes the address, so
// a second link parameter is handled on the next pass. Pure.

export type SupportTab = "incidents" | "changes" | "warrooms";

export type DeepLinkStep = {
  open: { tab: SupportTab; kind: "war_room" | "incident" | "change_request"; id: string } | null;
  remove: string[];
};

const ORDER: readonly { param: "war_room" | "incident" | "change_request"; tab: SupportTab }[] = [
  { param: "war_room", tab: "warrooms" },
  { param: "incident", tab: "incidents" },
  { param: "change_request", tab: "changes" },
];

export function deepLinkStep(params: URLSearchParams): DeepLinkStep {
  const remove: string[] = [];
  let open: DeepLinkStep["open"] = null;
  for (const { param, tab } of ORDER) {
    const id = params.get(param);
    if (id !== null) {
      remove.push(param);
      if (id !== "") open = { tab, kind: param, id };
      break;
    }
  }
  if (params.has("tab") || params.has("client")) remove.push("tab", "client");
  return { open, remove };
}

export function initialTab(params: URLSearchParams): SupportTab {
  return params.get("tab") === "changes" ? "changes" : "incidents";
}

export function initialClientFilter(params: URLSearchParams): string[] | undefined {
  const client = params.get("client");
  return client ? [client] : undefined;
}

// Runs the passes to the end, as the page does over its address changes.
export function settleDeepLinks(params: URLSearchParams): { tab: SupportTab; opened: DeepLinkStep["open"][]; params: URLSearchParams } {
  const next = new URLSearchParams(params);
  let tab = initialTab(next);
  const opened: DeepLinkStep["open"][] = [];
  for (;;) {
    const step = deepLinkStep(next);
    if (step.remove.length === 0) break;
    if (step.open) {
      tab = step.open.tab;
      opened.push(step.open);
    }
    for (const key of step.remove) next.delete(key);
  }
  return { tab, opened, params: next };
}
