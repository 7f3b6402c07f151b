// `probeApi`: asks the service for its clock to learn whether it answers at
// all. Any answer, an error status included, means the service is there; only
// a request that got no answer means it is not. Never throws.
import { isNetworkFailure } from "../../api/api-error";
import { apiClient } from "../../api/client";
import { markApiReachable, markApiUnreachable } from "../../api/connectivity-store";

export const PROBE_INTERVAL_MS = 60_000;
export const PROBE_PATH = "/time/now";

export async function probeApi(): Promise<boolean> {
  try {
    await apiClient.get<unknown>(PROBE_PATH);
    markApiReachable();
    return true;
  } catch (error) {
    if (isNetworkFailure(error)) {
      markApiUnreachable();
      return false;
    }
    markApiReachable();
    return true;
  }
}
