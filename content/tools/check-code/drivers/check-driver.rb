# Driver of the Ruby texts (the prelude stands before it): each text is evaluated in a module of its own, its
# method called with the case's arguments (trees and lists built by annotation) and the result printed as
# JSON. Usage: ruby driver.rb <calls.json> <start>
require 'json'

def check_kind(annotation)
  annotation.include?('TreeNode') ? :tree : annotation.include?('ListNode') ? :list : :plain
end

def check_tree(values)
  return nil if values.empty? || values[0].nil?
  root = TreeNode.new(values[0])
  queue = [root]
  i = 1
  until queue.empty? || i >= values.size
    node = queue.shift
    [:left=, :right=].each do |side|
      break if i >= values.size
      v = values[i]
      i += 1
      next if v.nil?
      child = TreeNode.new(v)
      node.send(side, child)
      queue << child
    end
  end
  root
end

def check_list(values)
  values.reverse.reduce(nil) { |head, v| ListNode.new(v, head) }
end

def check_plain(v)
  case v
  when Array then v.map { |x| check_plain(x) }
  when Set then v.to_a.map { |x| check_plain(x) }
  when Symbol then v.to_s
  when Float then v.finite? ? v : v.to_s
  else v
  end
end

def check_write(v, kind)
  case kind
  when :tree
    out = []
    queue = v.nil? ? [] : [v]
    until queue.empty?
      node = queue.shift
      if node.nil?
        out << nil
      else
        out << node.val
        queue << node.left << node.right
      end
    end
    out.pop while !out.empty? && out.last.nil?
    out
  when :list
    out = []
    while v
      out << v.val
      raise 'the returned list does not end (a cycle?)' if out.size > 100_000
      v = v.next
    end
    out
  else check_plain(v)
  end
end

calls = JSON.parse(File.read(ARGV[0]))
start = ARGV[1].to_i
results = STDOUT.dup
results.sync = true
# A text's own printing goes to stderr, away from the results.
$stdout = STDERR
modules = {}
(start...calls.size).each do |i|
  call = calls[i]
  line =
    begin
      unit = call['unit']
      mod = modules[unit] ||= Module.new.tap { |m| m.module_eval(File.read("#{unit}.rb"), "#{unit}.rb") }
      target = Object.new.extend(mod)
      args = call['args'].each_with_index.map do |v, k|
        case check_kind(call['params'][k])
        when :tree then check_tree(v)
        when :list then check_list(v)
        else v
        end
      end
      result = target.send(call['method'], *args)
      { 'i' => i, 'ok' => check_write(result, check_kind(call['ret'])) }
    rescue Exception => e # rubocop:disable Lint/RescueException
      where = e.backtrace&.find { |f| f.start_with?("#{call['unit']}.rb:") }
      where = where ? " (line #{where.split(':')[1]})" : ''
      { 'i' => i, 'err' => "#{e.class}: #{e.message}#{where}" }
    end
  results.puts("@@check #{JSON.generate(line)}")
end
