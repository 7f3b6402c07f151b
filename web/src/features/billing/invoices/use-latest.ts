// A value as it stands now, for handlers that run after a render has
// passed (a confirmation, a request's answer) and must not act on a copy
// the page has since replaced.
import { useLayoutEffect, useRef } from "react";

export function useLatest<T>(value: T): { readonly current: T } {
  const ref = useRef(value);
  useLayoutEffect(() => {
    ref.current = value;
  });
  return ref;
}
