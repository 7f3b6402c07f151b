// The page table the routes were derived from, for the sidebar inside them.
import { createContext, useContext } from "react";

import type { PageTable } from "./page-table";

export const PageTableContext = createContext<PageTable>([]);

export function usePageTable(): PageTable {
  return useContext(PageTableContext);
}
