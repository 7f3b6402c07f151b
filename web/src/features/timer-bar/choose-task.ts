// What choosing or unpinning a task in the bar's panel does: a pending hint
// of the monitor is confirmed on the service for the chosen entry, a showing
// suggestion is recorded as confirmed (the entry is in a suggested project)
// or reattributed, and the entry is pinned; unpinning is recorded as a
// dismissal and clears the pin. Every native command and service call fails
// silently. Single event loop.
import { apiClient } from "../../api/client";
import { invoke } from "../../native/bridge";
import { useTimerStore, type Suggestion } from "../../timer/timer-store";
import type { PickerEntry } from "../../work-context/build-context";

type Hint = { signal_type?: unknown; signal_value?: unknown } | null;

async function confirmHint(entry: PickerEntry): Promise<void> {
  const hint = await invoke<Hint>("take_attribution_signal").catch(() => null);
  if (!hint || typeof hint !== "object" || hint.signal_value === undefined || hint.signal_value === null || hint.signal_value === "") return;
  await apiClient
    .post("/attribution-signals/confirm", {
      signal_type: hint.signal_type,
      signal_value: hint.signal_value,
      entity_id: entry.id,
      ...(entry.projectId ? { project_id: entry.projectId } : {}),
    })
    .catch(() => undefined);
}

export function suggestionAction(entry: PickerEntry, suggestion: Suggestion): "confirm" | "reattribute" {
  return entry.projectId === suggestion.projectId || (suggestion.altProjectId !== null && entry.projectId === suggestion.altProjectId)
    ? "confirm"
    : "reattribute";
}

// `suggestion` is the one showing when the user made the choice.
export async function chooseTask(entry: PickerEntry, suggestion: Suggestion | null): Promise<void> {
  await confirmHint(entry);
  if (suggestion) {
    await invoke("record_attribution_action", { action: suggestionAction(entry, suggestion), target: entry.id }).catch(
      () => undefined,
    );
  }
  useTimerStore.getState().setPinnedTask({
    taskId: entry.id,
    taskTitle: entry.title,
    projectId: entry.projectId || null,
    entityType: entry.entityType,
  });
}

export async function unpinTask(): Promise<void> {
  await invoke("record_attribution_action", { action: "dismiss", target: null }).catch(() => undefined);
  useTimerStore.getState().setPinnedTask(null);
}
