// `PageChunk`: a built page, fetched as its own chunk the first time it is
// shown, together with its translation namespaces. Until both are there the
// page frame's loading state shows (the layout's suspense boundary); a chunk
// that fails to arrive shows the frame's error state, and its "Try Again"
// asks for the chunk afresh instead of replaying the failure.
import i18n from "i18next";
import { lazy, type ComponentType, type LazyExoticComponent } from "react";

import { ErrorBoundary } from "../../ui/frame/error-boundary";
import type { PageLoader } from "./page-table";

type Chunk = { page: LazyExoticComponent<ComponentType>; failed: boolean };

// One chunk per page for the life of the window, so that coming back to a
// page draws it at once.
const chunks = new Map<PageLoader, Chunk>();

async function fetchPage(load: PageLoader, namespaces: readonly string[]): Promise<{ default: ComponentType }> {
  // A namespace that fails to load leaves its keys to the fallback chain;
  // only missing code is an error.
  const [page] = await Promise.all([load(), namespaces.length > 0 ? i18n.loadNamespaces([...namespaces]) : undefined]);
  return { default: page };
}

function chunkOf(load: PageLoader, namespaces: readonly string[]): Chunk {
  const known = chunks.get(load);
  if (known) return known;
  const chunk: Chunk = {
    failed: false,
    page: lazy(() =>
      fetchPage(load, namespaces).catch((error: unknown) => {
        chunk.failed = true;
        throw error;
      }),
    ),
  };
  chunks.set(load, chunk);
  return chunk;
}

function forgetFailure(load: PageLoader): void {
  if (chunks.get(load)?.failed) chunks.delete(load);
}

function ChunkView({ load, namespaces }: Required<PageChunkProps>) {
  const Page = chunkOf(load, namespaces).page;
  return <Page />;
}

export type PageChunkProps = { load: PageLoader; namespaces?: readonly string[] };

export function PageChunk({ load, namespaces = [] }: PageChunkProps) {
  return (
    <ErrorBoundary onRetry={() => forgetFailure(load)}>
      <ChunkView load={load} namespaces={namespaces} />
    </ErrorBoundary>
  );
}
