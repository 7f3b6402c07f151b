// True for controls drawn inside the filter bar's overflow menu, where
// filter triggers stretch to the menu's full width.
import { createContext, useContext } from "react";

export const FilterOverflowContext = createContext(false);

export function useInFilterOverflow(): boolean {
  return useContext(FilterOverflowContext);
}
