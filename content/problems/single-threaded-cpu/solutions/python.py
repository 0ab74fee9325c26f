class Solution:
    def getOrder(self, tasks: List[List[int]]) -> List[int]:
        arrivals = sorted(range(len(tasks)), key=lambda i: tasks[i][0])
        waiting = []  # (processingTime, index): the heap's root is the task to run next
        order = []
        time = 0
        next_arrival = 0
        while len(order) < len(tasks):
            if not waiting and time < tasks[arrivals[next_arrival]][0]:
                time = tasks[arrivals[next_arrival]][0]  # idle until the next task arrives
            while next_arrival < len(tasks) and tasks[arrivals[next_arrival]][0] <= time:
                i = arrivals[next_arrival]
                heappush(waiting, (tasks[i][1], i))
                next_arrival += 1
            duration, i = heappop(waiting)
            order.append(i)
            time += duration
        return order
