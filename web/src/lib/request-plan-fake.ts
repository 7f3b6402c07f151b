// A stand-in for the service in tests of request plans: it keeps every
// request it is sent, refuses the ones named in `failing` ("METHOD /path")
// once each, and answers the rest through `answer`.
import type { PlanClient, PlanRequest } from "./request-plan";

export function fakePlanClient(failing: readonly string[] = [], answer: (key: string, request: PlanRequest) => unknown = () => undefined) {
  const sent: PlanRequest[] = [];
  const left = [...failing];
  const client: PlanClient = async (request) => {
    sent.push(request);
    const key = `${request.method} ${request.path}`;
    const at = left.indexOf(key);
    if (at >= 0) {
      left.splice(at, 1);
      throw new Error(`refused ${key}`);
    }
    return answer(key, request);
  };
  return { client, sent };
}
