// The window shell's updater as the loop uses it:
//   plugin:updater|check {timeout} -> {rid, version, date, body} | null
//   plugin:updater|download {rid}  -> null once downloaded and verified; the
//       calling window hears "updater-download" {rid, event, data} meanwhile
//   plugin:updater|install {rid}   -> replaces the program (no answer on success)
//   plugin:resources|close {rid}   -> releases a held update
//   plugin:process|restart         -> starts the program anew
import { z } from "zod/mini";

import { invoke, listen } from "../native/bridge";

export type FoundUpdate = { rid: number; version: string; notes: string | null };

export type DownloadEvent =
  | { event: "Started"; contentLength: number | null }
  | { event: "Progress"; chunkLength: number }
  | { event: "Finished" };

export type UpdaterPlugin = {
  check(timeoutMs: number): Promise<FoundUpdate | null>;
  download(update: FoundUpdate, onEvent: (event: DownloadEvent) => void): Promise<void>;
  install(update: FoundUpdate): Promise<void>;
  release(update: FoundUpdate): Promise<void>;
  restart(): Promise<void>;
};

const foundSchema = z.object({
  rid: z.number(),
  version: z.string(),
  body: z.nullish(z.string()),
});

const eventSchema = z.object({
  rid: z.number(),
  event: z.enum(["Started", "Progress", "Finished"]),
  data: z.nullish(z.partial(z.object({ contentLength: z.nullish(z.number()), chunkLength: z.nullish(z.number()) }))),
});

function downloadEvent(payload: unknown, rid: number): DownloadEvent | null {
  const parsed = eventSchema.safeParse(payload);
  if (!parsed.success || parsed.data.rid !== rid) return null;
  const { event, data } = parsed.data;
  if (event === "Started") return { event, contentLength: data?.contentLength ?? null };
  if (event === "Progress") return { event, chunkLength: data?.chunkLength ?? 0 };
  return { event };
}

export const shellUpdater: UpdaterPlugin = {
  async check(timeoutMs) {
    const reply = await invoke<unknown>("plugin:updater|check", { timeout: timeoutMs });
    if (reply === null || reply === undefined) return null;
    const found = foundSchema.parse(reply);
    return { rid: found.rid, version: found.version, notes: found.body ? found.body : null };
  },
  async download(update, onEvent) {
    const stop = await listen<unknown>("updater-download", (e) => {
      const event = downloadEvent(e.payload, update.rid);
      if (event) onEvent(event);
    });
    try {
      await invoke("plugin:updater|download", { rid: update.rid });
    } finally {
      stop();
    }
  },
  async install(update) {
    await invoke("plugin:updater|install", { rid: update.rid });
  },
  async release(update) {
    await invoke("plugin:resources|close", { rid: update.rid });
  },
  async restart() {
    await invoke("plugin:process|restart");
  },
};
